// The shaded label of the flight read-outs: its property rules, the four
// ways it paints (probed on a big "I"), the grey text of a disabled label,
// and the mouse-leave event.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "flight/shaded_label.h"
#include "case_name.h"
#include "headless_screen_test.h"
#include "painted_screen.h"
#include "toolkit/screen.h"

namespace {

using tarnu::T3DEffect;
using tarnu::TmyLabel3d;
using testing_support::HeadlessApp;
using testing_support::HeadlessScreenTest;
using testing_support::NamedByWhat;
using testing_support::PaintedScreen;

using namespace testing_support::colours;

// The size and weight make the stem of the "I" long and wide enough to probe; the fields not set
// here keep their defaults, which the tests of initial values and repaints rely on.
tarnu::ShadedLabelSettings BigBlack() {
  tarnu::ShadedLabelSettings s;
  s.font = tk::Font{"MS Sans Serif", 40, true, kBlack};
  return s;
}

// The label is declared 10 by 10, yet the probes need a stem of more than 20 rows within its
// bounds, so it has to grow to its caption. It is built after the tk::Screen base that it is
// handed.
class ReadoutScreen : public tk::Screen {
 public:
  ReadoutScreen() : tk::Screen("Lectura", {"Lectura", {0, 0, 120, 100}, tk::BorderKind::None, kGround}) {}
  // Blanks on both sides leave room for the copies beside the stem.
  TmyLabel3d Label1{*this, "Label1", {20, 20, 10, 10}, "  I  ", BigBlack()};
};

class ShadedLabel : public HeadlessScreenTest<ReadoutScreen> {};

// ---------------------------------------------------------------- properties

TEST_F(ShadedLabel, StartsWithTheInitialValuesOfItsMembers) {
  const TmyLabel3d& l = s.Label1;
  EXPECT_EQ(l.AStyle3D(), T3DEffect::Normal3d);
  EXPECT_EQ(l.AShadeRightBottom(), kGrey);
  EXPECT_EQ(l.AShadeLeftTop(), kWhite);
  EXPECT_EQ(l.AHShadeOffSet(), 5);
  EXPECT_EQ(l.AVShadeOffSet(), -5);
  EXPECT_FALSE(l.AShadeLTSet());
  EXPECT_TRUE(l.Transparent());
  EXPECT_TRUE(l.Enabled());
}

// While the lock is on, the highlight reads white and new colours are dropped, not kept for later:
// after blue, lock, red and unlock the colour is blue.
TEST_F(ShadedLabel, AShadeLTSetLocksTheHighlightToWhiteAndRestoresItAfterwards) {
  TmyLabel3d& l = s.Label1;
  l.SetAShadeLeftTop(kBlue);
  l.SetAShadeLTSet(true);
  EXPECT_EQ(l.AShadeLeftTop(), kWhite);
  l.SetAShadeLeftTop(kRed);
  EXPECT_EQ(l.AShadeLeftTop(), kWhite) << "ignored while locked";
  // Locking twice must not save the white of the lock over the stored blue, or unlocking would
  // give white.
  l.SetAShadeLTSet(true);
  EXPECT_EQ(l.AShadeLeftTop(), kWhite);
  l.SetAShadeLTSet(false);
  EXPECT_EQ(l.AShadeLeftTop(), kBlue) << "the colour it had before the lock";
  l.SetAShadeLeftTop(kRed);
  EXPECT_EQ(l.AShadeLeftTop(), kRed);
}

struct RepaintCase {
  const char* what;
  void (*set)(TmyLabel3d&);
  bool repaint;
};

class ShadedLabelRepaint : public HeadlessScreenTest<ReadoutScreen, ::testing::TestWithParam<RepaintCase>> {};

TEST_P(ShadedLabelRepaint, OnlyWhenAValueChangesExceptForAShadeLTSet) {
  // Building the screen may have left it dirty, so clearing it first makes Dirty answer for the
  // setter alone.
  s.ClearDirty();
  GetParam().set(s.Label1);
  EXPECT_EQ(s.Dirty(), GetParam().repaint);
}

// The "same" rows pass the initial values checked above, such as 5 and -5 for the offsets, so a
// changed default has to be changed here too. SetAShadeLTSet is the exception: it asks for a
// repaint even when false meets false.
INSTANTIATE_TEST_SUITE_P(
    Settings, ShadedLabelRepaint,
    ::testing::Values(
        RepaintCase{"same style", [](TmyLabel3d& l) { l.SetAStyle3D(T3DEffect::Normal3d); }, false},
        RepaintCase{"new style", [](TmyLabel3d& l) { l.SetAStyle3D(T3DEffect::Raised3d); }, true},
        RepaintCase{"same shadow colour", [](TmyLabel3d& l) { l.SetAShadeRightBottom(kGrey); }, false},
        RepaintCase{"new shadow colour", [](TmyLabel3d& l) { l.SetAShadeRightBottom(kRed); }, true},
        RepaintCase{"same highlight", [](TmyLabel3d& l) { l.SetAShadeLeftTop(kWhite); }, false},
        RepaintCase{"new highlight", [](TmyLabel3d& l) { l.SetAShadeLeftTop(kRed); }, true},
        RepaintCase{"new highlight while locked",
                    [](TmyLabel3d& l) {
                      // Locking asks for a repaint itself, so the flag is cleared again before the
                      // colour that must be ignored.
                      l.SetAShadeLTSet(true);
                      l.OwnerScreen().ClearDirty();
                      l.SetAShadeLeftTop(kRed);
                    },
                    false},
        RepaintCase{"same horizontal offset", [](TmyLabel3d& l) { l.SetAHShadeOffSet(5); }, false},
        RepaintCase{"new horizontal offset", [](TmyLabel3d& l) { l.SetAHShadeOffSet(3); }, true},
        RepaintCase{"same vertical offset", [](TmyLabel3d& l) { l.SetAVShadeOffSet(-5); }, false},
        RepaintCase{"new vertical offset", [](TmyLabel3d& l) { l.SetAVShadeOffSet(4); }, true},
        RepaintCase{"AShadeLTSet to its current value", [](TmyLabel3d& l) { l.SetAShadeLTSet(false); }, true},
        RepaintCase{"AShadeLTSet to a new value", [](TmyLabel3d& l) { l.SetAShadeLTSet(true); }, true}),
    NamedByWhat());

// ---------------------------------------------------------------- painting

// The nearest of the colours a probe may show, so that the soft edges of
// the glyphs do not matter.
tk::Color Nearest(tk::Color c, std::initializer_list<tk::Color> candidates) {
  // The squared distance is enough for ranking and needs no root. A pixel (40, 0, 0) is 1600 from
  // (0, 0, 0) and 46225 from (255, 0, 0), so it counts as black.
  const auto distance = [c](tk::Color o) {
    const int dr = c.r - o.r, dg = c.g - o.g, db = c.b - o.b;
    return dr * dr + dg * dg + db * db;
  };
  return *std::min_element(candidates.begin(), candidates.end(),
                           [&](tk::Color a, tk::Color b) { return distance(a) < distance(b); });
}

// Where the stem of the "I" lies when painted plainly: its middle column and
// its first and last rows.
struct Stem {
  int x = -1, top = -1, bottom = -1;
};

// Call it while the label is still in its plain style, because the copies would disturb the
// search. The middle row crosses the stem; the mean of its first and last pure black pixels gives
// x, and that column is then followed for top and bottom. With no black in that row the fields
// stay -1.
Stem FindStem(HeadlessApp& h, ReadoutScreen& s) {
  PaintedScreen p(s, h.backend());
  const tk::Rect r = s.Label1.ScreenBounds();
  const int midY = r.top + r.height / 2;
  int left = -1, right = -1;
  for (int x = r.left; x < r.Right(); ++x) {
    if (p.At(x, midY) != kBlack) continue;
    if (left < 0) left = x;
    right = x;
  }
  Stem stem;
  if (left < 0) return stem;
  stem.x = (left + right) / 2;
  for (int y = r.top; y < r.Bottom(); ++y) {
    // Not an exact match as above: a soft row at either end counts if it is nearer to black than
    // to the ground.
    if (Nearest(p.At(stem.x, y), {kBlack, kGround}) != kBlack) continue;
    if (stem.top < 0) stem.top = y;
    stem.bottom = y;
  }
  return stem;
}

struct Probe {
  int dx, dy;         // from the stem's middle column and its top (dy < 0) or bottom (dy > 0) row
  tk::Color expected;
};

// Shadow colour red and highlight blue, to tell the two copies apart.
struct StyleCase {
  const char* what;
  T3DEffect style;
  bool enabled;
  std::vector<Probe> probes;
};

class ShadedLabelStyle : public HeadlessScreenTest<ReadoutScreen, ::testing::TestWithParam<StyleCase>> {};

TEST_P(ShadedLabelStyle, PaintsItsCopiesBehindTheText) {
  const StyleCase& c = GetParam();
  // Measured before the style changes, so the probes refer to the plain text's place; the text
  // must stay there in the other styles too.
  const Stem stem = FindStem(h, s);
  ASSERT_GE(stem.x, 0);
  ASSERT_GT(stem.bottom - stem.top, 20);
  s.Label1.SetAShadeRightBottom(kRed);
  s.Label1.SetAShadeLeftTop(kBlue);
  s.Label1.SetAStyle3D(c.style);
  s.Label1.SetEnabled(c.enabled);
  PaintedScreen p(s, h.backend());
  for (const Probe& probe : c.probes) {
    // With a stem from row 30 to 60, dy -1 probes row 29, dy 1 row 61 and dy 0 the middle, row 45.
    const int y = probe.dy < 0 ? stem.top + probe.dy : probe.dy > 0 ? stem.bottom + probe.dy : (stem.top + stem.bottom) / 2;
    EXPECT_EQ(Nearest(p.At(stem.x + probe.dx, y), {kGround, kBlack, kRed, kBlue, kGrey}), probe.expected)
        << "probe " << probe.dx << "," << probe.dy;
  }
}

// For Shadowed3d the initial offsets 5 and -5 put the shadow's stem 5 columns to the right,
// starting and ending 5 rows higher than the text's. The probe at 5, -3 therefore meets red, while
// the row below the text stays ground.
INSTANTIATE_TEST_SUITE_P(
    Styles, ShadedLabelStyle,
    ::testing::Values(
        StyleCase{"Normal3d: the text alone", T3DEffect::Normal3d, true,
                  {{0, -1, kGround}, {0, 1, kGround}, {0, 0, kBlack}}},
        StyleCase{"Raised3d: highlight above-left, shadow below-right", T3DEffect::Raised3d, true,
                  {{0, -1, kBlue}, {0, 1, kRed}, {0, 0, kBlack}}},
        StyleCase{"Resit3d: the reverse", T3DEffect::Resit3d, true, {{0, -1, kRed}, {0, 1, kBlue}, {0, 0, kBlack}}},
        StyleCase{"Shadowed3d: the shadow 5 right and 5 up", T3DEffect::Shadowed3d, true,
                  {{5, -3, kRed}, {0, -1, kGround}, {0, 1, kGround}, {0, 0, kBlack}}},
        StyleCase{"disabled: the copies in their colours, the text in grey", T3DEffect::Raised3d, false,
                  {{0, -1, kBlue}, {0, 1, kRed}, {0, 0, kGrey}}}),
    NamedByWhat());

TEST_F(ShadedLabel, WithAShadeLTSetTheRaisedHighlightIsWhite) {
  const Stem stem = FindStem(h, s);
  // Blue is set before the lock and stays among the candidates, so a highlight painted from the
  // stored colour shows up as blue.
  s.Label1.SetAShadeLeftTop(kBlue);
  s.Label1.SetAShadeLTSet(true);
  s.Label1.SetAStyle3D(T3DEffect::Raised3d);
  PaintedScreen p(s, h.backend());
  EXPECT_EQ(Nearest(p.At(stem.x, stem.top - 1), {kGround, kBlue, kWhite}), kWhite);
}

TEST_F(ShadedLabel, EverythingIsClippedToTheLabel) {
  s.Label1.SetAShadeRightBottom(kRed);
  s.Label1.SetAStyle3D(T3DEffect::Shadowed3d);
  s.Label1.SetAVShadeOffSet(-40);  // the whole shadow would lie above the label
  s.Label1.SetAHShadeOffSet(0);
  PaintedScreen p(s, h.backend());
  const tk::Rect r = s.Label1.ScreenBounds();
  for (int y = 0; y < r.top; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(p.At(x, y), kGround) << x << "," << y;
}

class ShadedLabelEmpty : public HeadlessScreenTest<ReadoutScreen, ::testing::TestWithParam<T3DEffect>> {};

// Scans the whole 120 by 100 screen, since a copy is painted at an offset and could show where the
// text itself would not.
TEST_P(ShadedLabelEmpty, AnEmptyCaptionPaintsNothing) {
  s.Label1.SetAStyle3D(GetParam());
  s.Label1.SetCaption("");
  PaintedScreen p(s, h.backend());
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(p.At(x, y), kGround) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Styles, ShadedLabelEmpty,
                         ::testing::Values(T3DEffect::Normal3d, T3DEffect::Resit3d, T3DEffect::Raised3d,
                                           T3DEffect::Shadowed3d));

// ---------------------------------------------------------------- mouse leave

struct Pointer {
  explicit Pointer(ReadoutScreen& screen) : s(screen) {
    // The handler holds this Pointer, so the Pointer must outlive the moves that can fire it; a
    // new one takes the handler over.
    s.Label1.OnMouseOut = [this](TmyLabel3d& sender) { outs.push_back(&sender); };
  }
  // Moves the pointer to label coordinates x, y.
  void To(int x, int y) {
    const tk::Rect r = s.Label1.ScreenBounds();
    tk::App().MoveMouse(s, {r.left + x, r.top + y});
  }
  ReadoutScreen& s;
  std::vector<TmyLabel3d*> outs;
};

TEST_F(ShadedLabel, LeavingToTheLeftFiresOnMouseOutOnceAndFreesTheCapture) {
  s.Show();
  Pointer pointer(s);
  pointer.To(3, 3);
  EXPECT_EQ(h.app().Capture(), &s.Label1) << "entering takes the capture";
  pointer.To(-1, 3);
  pointer.To(-5, 3);
  ASSERT_EQ(pointer.outs.size(), 1u);
  EXPECT_EQ(pointer.outs[0], &s.Label1);
  EXPECT_EQ(h.app().Capture(), nullptr);
}

// Inside runs from 0 to Width and Height inclusive, one pixel further than a half-open rectangle:
// for a width of 40, x = 40 stays and 41 leaves.
TEST_F(ShadedLabel, TheRightAndBottomEdgeLinesStillCountAsInside) {
  s.Show();
  const int w = s.Label1.Width();
  const int ht = s.Label1.Height();
  const struct {
    const char* what;
    int x, y;
    bool leaves;
  } cases[] = {
      {"x = Width", w, 3, false},       {"x = Width + 1", w + 1, 3, true}, {"y = Height", 3, ht, false},
      {"y = Height + 1", 3, ht + 1, true}, {"y = -1", 3, -1, true},         {"x = 0, y = 0", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pointer pointer(s);
    pointer.To(3, 3);
    pointer.To(c.x, c.y);
    EXPECT_EQ(pointer.outs.size(), c.leaves ? 1u : 0u);
    EXPECT_EQ(h.app().Capture() == &s.Label1, !c.leaves);
    // Rows that stay inside still hold the capture; without this the next row would not start with
    // a fresh entry.
    h.app().ReleaseCapture();
  }
}

TEST_F(ShadedLabel, EveryNewVisitEndsWithItsOwnMouseOut) {
  s.Show();
  Pointer pointer(s);
  // One entry and one exit per turn; three events for three visits show that entering again
  // re-arms the event.
  for (int i = 0; i < 3; ++i) {
    pointer.To(3, 3);
    pointer.To(-1, 3);
  }
  EXPECT_EQ(pointer.outs.size(), 3u);
}

}  // namespace
