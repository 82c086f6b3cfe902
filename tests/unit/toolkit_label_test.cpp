// Labels: auto-size fits the control to its text, right alignment keeps the
// right edge, word wrap keeps the width and grows the height, "&" marks an
// accelerator (not drawn, the next character underlined) unless switched
// off, and the text lies where its alignment puts it.
#include <gtest/gtest.h>

#include <string>

#include "headless_screen_test.h"
#include "painted_screen.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"

namespace {

using testing_support::HeadlessApp;
using testing_support::HeadlessScreenTest;
using testing_support::PaintedScreen;

using namespace testing_support::colours;
// The labels and the expected sizes share this font, so both come from the same measurements.
const tk::Font kBig{"MS Sans Serif", 40, true, kBlack};

// Builds the settings that the tests vary, with auto-size and accelerators on by default. Labels
// are transparent so that any pixel differing from the ground colour is text, which InkColumns
// relies on.
tk::LabelSettings With(tk::Alignment a, bool autoSize = true, bool wordWrap = false, bool accel = true) {
  tk::LabelSettings s;
  s.font = kBig;
  s.transparent = true;
  s.alignment = a;
  s.autoSize = autoSize;
  s.wordWrap = wordWrap;
  s.showAccelChar = accel;
  return s;
}

class LabelScreen : public tk::Screen {
 public:
  LabelScreen() : tk::Screen("Etiquetas", {"Etiquetas", {0, 0, 400, 300}, tk::BorderKind::None, kGround}) {}
};

class ToolkitLabel : public HeadlessScreenTest<LabelScreen> {};

// Expected widths are measured through the backend, not written as pixel counts, so they hold for
// whatever widths the font gives. The text is measured literally: an "&" counts as a character,
// and callers pass the text as it should be drawn.
int TextWidth(HeadlessApp& h, const std::string& text) { return h.backend().MeasureText(text, kBig).width; }

// Each label starts as a 5 x 5 box and is measured right after construction, so the fitting must
// happen without a further call.
TEST_F(ToolkitLabel, AutoSizeFitsTheControlToTheTextWithoutTheAcceleratorMark) {
  tk::Label label(s, "Label1", {10, 10, 5, 5}, "&Salir", With(tk::Alignment::Left));
  EXPECT_EQ(label.Width(), TextWidth(h, "Salir"));
  EXPECT_EQ(label.Height(), h.backend().LineHeight(kBig));
  tk::Label literal(s, "Label2", {10, 100, 5, 5}, "&Salir", With(tk::Alignment::Left, true, false, false));
  EXPECT_EQ(literal.Width(), TextWidth(h, "&Salir")) << "with accelerators off the & is text";
  tk::Label doubled(s, "Label3", {10, 200, 5, 5}, "A&&B", With(tk::Alignment::Left));
  EXPECT_EQ(doubled.Width(), TextWidth(h, "A&B")) << "&& is one &";
}

TEST_F(ToolkitLabel, AutoSizeFollowsTheCaptionAndARightAlignedLabelKeepsItsRightEdge) {
  tk::Label left(s, "Left", {10, 10, 5, 5}, "I", With(tk::Alignment::Left));
  tk::Label right(s, "Right", {300, 100, 5, 5}, "I", With(tk::Alignment::Right));
  // Read after construction, when the label has already been fitted to "I", so only the effect of
  // the new caption is compared. To keep this edge, a longer caption must move Left by as much as
  // the width grows.
  const int rightEdge = right.Left() + right.Width();
  left.SetCaption("IIII");
  right.SetCaption("IIII");
  EXPECT_EQ(left.Left(), 10);
  EXPECT_EQ(left.Width(), TextWidth(h, "IIII"));
  EXPECT_EQ(right.Left() + right.Width(), rightEdge);
  EXPECT_EQ(right.Width(), TextWidth(h, "IIII"));
  left.SetCaption("");
  EXPECT_EQ(left.Width(), 0);
  EXPECT_EQ(left.Height(), h.backend().LineHeight(kBig)) << "an empty caption keeps one line's height";
}

// Four spare pixels let one word fit but not two, so three words need three lines. Auto-size is on
// as well, yet with word wrap it changes only the height.
TEST_F(ToolkitLabel, WordWrapKeepsTheWidthAndBreaksBetweenWords) {
  const int oneWord = TextWidth(h, "III");
  tk::Label label(s, "Label1", {10, 10, oneWord + 4, 5}, "III III III", With(tk::Alignment::Left, true, true));
  EXPECT_EQ(label.Width(), oneWord + 4);
  EXPECT_EQ(label.Height(), 3 * h.backend().LineHeight(kBig));
  // The carriage return and line feed count as one break: two lines are expected, where two breaks
  // would give three.
  label.SetCaption("III\r\nIII");
  EXPECT_EQ(label.Height(), 2 * h.backend().LineHeight(kBig)) << "a line break starts a new line";
}

// The first and last columns of painted text in the row through the middle
// of the label's first line.
std::pair<int, int> InkColumns(HeadlessApp& h, const PaintedScreen& p, const tk::Label& l) {
  const int y = l.Top() + h.backend().LineHeight(kBig) / 2;
  // A row without text gives -1 for both columns, so callers assert that the first is not negative
  // before they compute a middle from the pair.
  int first = -1, last = -1;
  for (int x = l.Left(); x < l.Left() + l.Width(); ++x) {
    // Anything but the exact ground colour counts as ink, including pixels blended at the edges of
    // a letter. The label must therefore be transparent and lie on bare ground.
    if (p.At(x, y) == kGround) continue;
    if (first < 0) first = x;
    last = x;
  }
  return {first, last};
}

// Where the middle of the one "I" lies in a 300-pixel-wide label.
struct AlignmentCase {
  tk::Alignment alignment;
  const char* where;
  // Both ends are inclusive, and the range leaves room for the letter's own width and margins.
  int low, high;
};

// The second template argument replaces the fixture's usual base with a parameterised one, so each
// case gets its own screen along with its parameter.
class ToolkitLabelAlignment : public HeadlessScreenTest<LabelScreen, ::testing::TestWithParam<AlignmentCase>> {};

TEST_P(ToolkitLabelAlignment, PlacesTheTextInAWideLabel) {
  const AlignmentCase& c = GetParam();
  // Auto-size must be off: the box would otherwise shrink to the letter, and all three alignments
  // would look alike.
  tk::Label label(s, "Label1", {0, 0, 300, 50}, "I", With(c.alignment, false));
  PaintedScreen p(s, h.backend());
  const auto [first, last] = InkColumns(h, p, label);
  ASSERT_GE(first, 0);
  const int middle = (first + last) / 2;
  EXPECT_GE(middle, c.low);
  EXPECT_LE(middle, c.high);
}

// The centre case allows 10 pixels either side of 300 / 2 = 150; the other two allow the outermost
// 30 pixels. The lambda names each test after `where`, which must hold only characters that
// GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Alignments, ToolkitLabelAlignment,
                         ::testing::Values(AlignmentCase{tk::Alignment::Left, "left", 0, 30},
                                           AlignmentCase{tk::Alignment::Center, "centre", 140, 160},
                                           AlignmentCase{tk::Alignment::Right, "right", 270, 300}),
                         [](const auto& c) { return std::string(c.param.where); });

TEST_F(ToolkitLabel, TheAcceleratorUnderlinesTheNextCharacter) {
  tk::Label marked(s, "Marked", {0, 0, 5, 5}, "&I", With(tk::Alignment::Left));
  tk::Label plain(s, "Plain", {100, 0, 5, 5}, "I", With(tk::Alignment::Left));
  PaintedScreen p(s, h.backend());
  // The row where the accelerator's line is expected, two above the end of the text line.
  const int underline = h.backend().LineHeight(kBig) - 2;
  const auto [first, last] = InkColumns(h, p, plain);
  ASSERT_GE(first, 0);
  // The letter is located in the unmarked label, and subtracting that label's left edge of 100
  // gives an offset valid in both. Probing both labels at this offset and the same row leaves the
  // mark as the only difference.
  const int middle = (first + last) / 2 - 100;
  EXPECT_EQ(p.At(middle, underline), kBlack) << "a line below the I";
  EXPECT_EQ(p.At(100 + middle, underline), kGround) << "none without the mark";
}

}  // namespace
