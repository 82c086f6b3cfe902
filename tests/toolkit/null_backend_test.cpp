// The null backend the toolkit's tests run on: a screen paints onto the
// recording canvas as it would onto a window, text is measured in fixed
// cells, pictures have their declared size and files live in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/error.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"
#include "toolkit_app.h"

namespace {

using testing_support::ToolkitApp;
using Log = std::vector<std::string>;

struct SignScreen : tk::Screen {
  SignScreen() : tk::Screen("Cartel", {"Cartel", {0, 0, 60, 30}, tk::BorderKind::None, tk::Color::Silver()}) {}
  // Declared 10 wide, but a label sizes itself to its text unless told otherwise, so the test
  // expects the width of four characters instead.
  tk::Label Label1{*this, "Label1", {4, 2, 10, 10}, "Hola"};
  tk::Image Image1{*this, "Image1", {40, 10, 8, 8}, {.autoSize = true}};
};

TEST(NullBackend, AScreenPaintsItsBackgroundThenItsLabelAndWhatItDrewCanBeRead) {
  ToolkitApp h;
  // The picture has to be declared before it is loaded, since loading an undeclared name throws.
  // Its 12 by 6 differs from the image's declared 8 by 8, which makes the automatic sizing
  // visible.
  h.backend().DeclarePicture("bmp/boton.bmp", {12, 6}, tk::Color::Red());
  SignScreen s;
  s.Image1.LoadPictureFile("bmp/boton.bmp");
  tk::RecordingCanvas canvas({60, 30});
  s.Paint(canvas);
  ASSERT_GE(canvas.drawn.size(), 3u);
  EXPECT_EQ(canvas.drawn[0], "fill 0,0 60x30 #c0c0c0");
  // Searched for anywhere in the list, so only the background's place, first, is fixed by this
  // test.
  EXPECT_NE(std::find(canvas.drawn.begin(), canvas.drawn.end(), "text 4,2 \"Hola\" #000000"), canvas.drawn.end());
  EXPECT_EQ(s.Label1.Width(), 4 * tk::NullBackend::kCharWidth) << "four characters of the fixed width";
  EXPECT_EQ(s.Image1.Width(), 12);
  // The picture covers 40 to 52 across and 10 to 16 down, so this point is inside it; 1,28 below
  // is clear of both controls.
  EXPECT_EQ(canvas.PixelAt(45, 12), tk::Color::Red()) << "the picture, in its declared colour";
  EXPECT_EQ(canvas.PixelAt(1, 28), tk::Color::Silver()) << "the screen's own colour";
  EXPECT_EQ(canvas.PixelAt(4 + 3, 2 + 5), tk::Color::Black()) << "the first character's cell";
}

TEST(NullBackend, AnUndeclaredPictureOrSoundIsAFileThatCannotBeOpened) {
  ToolkitApp h;
  SignScreen s;
  // A missing picture is reported by an exception, a missing sound by a null result and a message
  // in error.
  EXPECT_THROW(s.Image1.LoadPictureFile("bmp/no_existe.bmp"), tk::Error);
  std::string error;
  EXPECT_EQ(h.backend().OpenSound("sfx/no_existe.wav", error), nullptr);
  EXPECT_EQ(error, "Cannot open sound file sfx/no_existe.wav");
}

TEST(NullBackend, FilesAreKeptInMemoryAndAReadOnlyFileRefusesToBeReplaced) {
  ToolkitApp h;
  tk::NullBackend& b = h.backend();
  std::string read;
  EXPECT_EQ(b.ReadFileStart("RECORD.TXT", 100, read), tk::kFileNotFound);
  EXPECT_EQ(b.ReplaceFile("RECORD.TXT", "RECORD.TXT.tmp", "Ana"), tk::kFileDone);
  // The limit of 2 cuts the three stored characters "Ana" to "An".
  EXPECT_EQ(b.ReadFileStart("RECORD.TXT", 2, read), tk::kFileDone);
  EXPECT_EQ(read, "An");
  b.readOnly.insert("RECORD.TXT");
  EXPECT_EQ(b.ReplaceFile("RECORD.TXT", "RECORD.TXT.tmp", "Eva"), tk::kFileAccessDenied);
  // A refused replacement must leave the old contents whole.
  EXPECT_EQ(b.files["RECORD.TXT"], "Ana");
}

}  // namespace
