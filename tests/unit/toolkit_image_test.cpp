// Pictures from BMP files: both separators, the two error messages, a failed
// load keeps the old picture, AutoSize, and the three ways of fitting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "headless_screen_test.h"
#include "painted_screen.h"
#include "toolkit/error.h"
#include "toolkit/image.h"
#include "toolkit/screen.h"

namespace {

using Log = std::vector<std::string>;
using testing_support::HeadlessApp;
using testing_support::HeadlessScreenTest;
using testing_support::NamedByWhat;
using testing_support::PaintedScreen;
using testing_support::WriteHalvesBmp;

using namespace testing_support::colours;

// The settings triple is positional: stretch, centre, auto-size, as the fitting cases below also
// use it. Image1 takes the defaults and keeps its 40 x 40 box. Sized turns on only the third flag
// and starts at 1 x 1, so a size taken from a picture cannot be confused with its own.
class PictureScreen : public tk::Screen {
 public:
  PictureScreen() : tk::Screen("Fotos", {"Fotos", {0, 0, 200, 100}, tk::BorderKind::None, kGround}) {}
  tk::Image Image1{*this, "Image1", {0, 0, 40, 40}};
  tk::Image Sized{*this, "Sized", {100, 0, 1, 1}, {false, false, true}};
};

class ToolkitImage : public HeadlessScreenTest<PictureScreen> {};

// Turns the outcome of a load into text that can be compared. A load that unexpectedly succeeds
// yields "(loaded)", which matches no expected message. Only tk::Error is caught, so an exception
// of another type still fails the test.
std::string ErrorOf(tk::Image& image, const std::string& path) {
  try {
    image.LoadPictureFile(path);
  } catch (const tk::Error& e) {
    return e.what();
  }
  return "(loaded)";
}

// The stream is a temporary that dies at the end of its statement, so the bytes are flushed and
// the file closed before the path is handed back for loading. Binary mode keeps the bytes exactly
// as given. Reusing a name overwrites the earlier file.
std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
  const auto path = testing_support::ProgramScratch().Path() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST_F(ToolkitImage, LoadsAFileNamedWithEitherSeparator) {
  s.Image1.LoadPictureFile("bmp/boton.bmp");
  EXPECT_EQ(s.Image1.PictureSource(), "bmp/boton.bmp");
  s.Image1.LoadPictureFile("bmp\\boton2.bmp");
  EXPECT_EQ(s.Image1.PictureSource(), "bmp\\boton2.bmp");
  EXPECT_EQ(h.trace, (Log{"0 load Fotos.Image1 bmp/boton.bmp", "0 load Fotos.Image1 bmp\\boton2.bmp"}))
      << "the path exactly as the code named it";
}

TEST_F(ToolkitImage, TellsWhyAFileCannotBeLoaded) {
  std::string header;
  {
    // Takes the first 40 bytes of a real bitmap for the "cut" case. A BMP starts with a 14-byte
    // file header followed by an info header of usually 40 bytes, so the cut falls inside the
    // second one, before any pixels.
    std::ifstream real("bmp/boton.bmp", std::ios::binary);
    header.resize(40);
    real.read(header.data(), 40);
  }
  // The first three cases fail at opening, and their message repeats the path with its separator
  // unchanged; "bmp" is the directory itself. The last three open but hold no usable bitmap, and
  // their message leaves the path out.
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"bmp/x.bmp", "Cannot open file bmp/x.bmp"},
      {"bmp\\x.bmp", "Cannot open file bmp\\x.bmp"},
      {"bmp", "Cannot open file bmp"},
      {WriteFile("garbage.bmp", "esto no es un bitmap").string(), "Bitmap image is not valid"},
      {WriteFile("empty.bmp", "").string(), "Bitmap image is not valid"},
      {WriteFile("cut.bmp", header).string(), "Bitmap image is not valid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ErrorOf(s.Image1, c.path), c.message);
  }
  EXPECT_EQ(h.trace, Log{}) << "only loads that succeed are traced";
  // "none" is what an image reports before its first successful load, so six failures in a row
  // have left no source behind.
  EXPECT_EQ(s.Image1.PictureSource(), "none");
}

// The two failures happen at different stages: one file does not exist, the other opens and even
// begins with the "BM" signature, but its content is rejected. ErrorOf is used here only to
// swallow the exceptions. In the 40-pixel picture the colours meet at column 20, so columns 5 and
// 35 lie well inside each half.
TEST_F(ToolkitImage, AFailedLoadKeepsTheOldPicture) {
  s.Image1.LoadPictureFile(WriteHalvesBmp("halves.bmp", 40, 40, kBlue, kRed).string());
  ErrorOf(s.Image1, "bmp/x.bmp");
  ErrorOf(s.Image1, WriteFile("garbage2.bmp", "BM nada").string());
  PaintedScreen p(s, h.backend());
  EXPECT_EQ(p.At(5, 20), kBlue);
  EXPECT_EQ(p.At(35, 20), kRed);
}

// The second picture is smaller than the first, so the control must shrink from 64 x 64 to 7 x 5
// as well as grow from 1 x 1. Left stays 100: the size changes from the top-left corner.
TEST_F(ToolkitImage, AutoSizeTakesThePicturesSize) {
  s.Sized.LoadPictureFile("bmp/boton.bmp");
  EXPECT_EQ(s.Sized.Width(), 64);
  EXPECT_EQ(s.Sized.Height(), 64);
  s.Sized.LoadPictureFile(WriteHalvesBmp("small.bmp", 7, 5, kBlue, kRed).string());
  EXPECT_EQ(s.Sized.Width(), 7);
  EXPECT_EQ(s.Sized.Height(), 5);
  EXPECT_EQ(s.Sized.Left(), 100);
  s.Image1.LoadPictureFile("bmp/boton.bmp");
  EXPECT_EQ(s.Image1.Width(), 40) << "without AutoSize the control keeps its size";
}

// A 10 x 10 picture, blue left and red right, in a 40 x 20 control at 0, 0.
struct FitCase {
  // Serves as the test's name, through NamedByWhat, and as part of the picture's file name, so it
  // must differ from case to case.
  const char* what;
  tk::ImageSettings settings;
  std::vector<std::pair<tk::Point, tk::Color>> probes;
};

// Holds only the application. The screen depends on the case's settings, so the test body builds
// it, after h exists and so that it is destroyed before h.
class ToolkitImageFit : public ::testing::TestWithParam<FitCase> {
 protected:
  HeadlessApp h;
};

TEST_P(ToolkitImageFit, ByStretchCentreOrNaturalSize) {
  struct FitScreen : tk::Screen {
    explicit FitScreen(tk::ImageSettings s)
        : tk::Screen("Fit", {"Fit", {0, 0, 60, 30}, tk::BorderKind::None, kGround}), Image1(*this, "Image1", {0, 0, 40, 20}, s) {}
    tk::Image Image1;
  } s(GetParam().settings);
  // A file of each case's own: the cases may run side by side.
  s.Image1.LoadPictureFile(WriteHalvesBmp(std::string("ten ") + GetParam().what + ".bmp", 10, 10, kBlue, kRed).string());
  PaintedScreen p(s, h.backend());
  for (const auto& [at, colour] : GetParam().probes) EXPECT_EQ(p.At(at.x, at.y), colour) << at.x << "," << at.y;
  // Column 45 is past the control's right edge at 40 but still inside the 60-pixel screen.
  EXPECT_EQ(p.At(45, 10), kGround) << "nothing outside the control";
}

// Stretching scales by 4 across and 2 down, which puts the colour boundary at column 20. Centring
// leaves (40 - 10) / 2 = 15 columns and (20 - 10) / 2 = 5 rows free, so the picture covers columns
// 15 to 24 and rows 5 to 14; columns 14 and 25 and row 4 must show the ground. At natural size it
// covers 0 to 9, so 10 is the first column or row outside.
INSTANTIATE_TEST_SUITE_P(
    Settings, ToolkitImageFit,
    ::testing::Values(
        FitCase{"stretched", {true, false, false}, {{{2, 2}, kBlue}, {{19, 18}, kBlue}, {{21, 2}, kRed}, {{38, 18}, kRed}}},
        FitCase{"stretch wins over centre", {true, true, false}, {{{2, 2}, kBlue}, {{38, 18}, kRed}}},
        FitCase{"centred", {false, true, false},
                {{{16, 6}, kBlue}, {{23, 13}, kRed}, {{14, 10}, kGround}, {{25, 10}, kGround}, {{20, 4}, kGround}}},
        FitCase{"natural size from the top-left corner", {false, false, false},
                {{{0, 0}, kBlue}, {{9, 9}, kRed}, {{10, 5}, kGround}, {{5, 10}, kGround}}}),
    NamedByWhat());

// The 10-pixel picture turns red at column 5, which is also the last column of the 6-pixel
// control. Column 7 and row 7 would still be picture if it were not clipped, so the ground colour
// there shows that the control's box is the limit.
TEST_F(ToolkitImage, ANaturalSizePictureIsClippedToItsControl) {
  struct SmallScreen : tk::Screen {
    SmallScreen() : tk::Screen("Small", {"Small", {0, 0, 60, 30}, tk::BorderKind::None, kGround}) {}
    tk::Image Image1{*this, "Image1", {0, 0, 6, 6}};
  } small;
  small.Image1.LoadPictureFile(WriteHalvesBmp("ten2.bmp", 10, 10, kBlue, kRed).string());
  PaintedScreen p(small, h.backend());
  EXPECT_EQ(p.At(2, 2), kBlue);
  EXPECT_EQ(p.At(5, 5), kRed);
  EXPECT_EQ(p.At(7, 2), kGround);
  EXPECT_EQ(p.At(2, 7), kGround);
}

}  // namespace
