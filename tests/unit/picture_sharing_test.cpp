// A picture file loaded again is shared while it is on show, but only while
// its bytes are the same: a file rewritten between two loads, even with
// the same size, shows its new content, and the image that showed the old
// one keeps it.
#include <gtest/gtest.h>

#include <string>

#include "headless_app.h"
#include "painted_screen.h"
#include "toolkit/image.h"
#include "toolkit/screen.h"

namespace {

using testing_support::HeadlessApp;
using testing_support::PaintedScreen;
using testing_support::WriteHalvesBmp;

using namespace testing_support::colours;

class TwoPictures : public tk::Screen {
 public:
  TwoPictures() : tk::Screen("Dos", {"Dos", {0, 0, 100, 20}, tk::BorderKind::None, tk::Color::White()}) {}
  tk::Image Image1{*this, "Image1", {0, 0, 20, 20}};
  tk::Image Image2{*this, "Image2", {50, 0, 20, 20}};
};

TEST(PictureSharing, ARewrittenFileShowsItsNewContent) {
  HeadlessApp h;
  TwoPictures s;
  const std::string file = WriteHalvesBmp("sharing.bmp", 20, 20, kBlue, kRed).string();
  s.Image1.LoadPictureFile(file);
  s.Image2.LoadPictureFile(file);  // the same bytes: the same picture
  {
    PaintedScreen p(s, h.backend());
    EXPECT_EQ(p.At(5, 10), kBlue);
    EXPECT_EQ(p.At(55, 10), kBlue);
  }
  WriteHalvesBmp("sharing.bmp", 20, 20, kRed, kBlue);  // same name, same size, other bytes
  s.Image2.LoadPictureFile(file);
  PaintedScreen p(s, h.backend());
  EXPECT_EQ(p.At(55, 10), kRed) << "the new content";
  EXPECT_EQ(p.At(65, 10), kBlue);
  EXPECT_EQ(p.At(5, 10), kBlue) << "the first image keeps what it showed";
}

}  // namespace
