// What a screen paints into its frame buffer, probed pixel by pixel: the
// background, controls in creation order, windowed controls above the
// pictures, shapes and labels of their parent, clipping to the parent, and
// the three kinds of shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_screen_test.h"
#include "painted_screen.h"
#include "rects_text.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace {

using testing_support::HeadlessApp;
using testing_support::HeadlessScreenTest;
using testing_support::PaintedScreen;

using namespace testing_support::colours;
constexpr tk::Color kPanel{10, 20, 30};

// Pen and brush share one colour, so a probe reads the same on the outline as inside, and the
// order tests need not care where the outline ends.
tk::ShapeSettings Filled(tk::Color c, tk::ShapeKind kind = tk::ShapeKind::Rectangle) {
  return {kind, c, c, 1};
}

// A borderless screen of 200 x 100, on which the controls' coordinates can be used directly as
// probe coordinates.
tk::ScreenLayout Ground(const char* name) { return {name, {0, 0, 200, 100}, tk::BorderKind::None, kGround}; }

// Members are constructed in the order they are declared, and that is the creation order under
// test. Moving a declaration changes which control covers which.
class OrderScreen : public tk::Screen {
 public:
  OrderScreen() : tk::Screen("Orden", Ground("Orden")) {}
  // A panel created before the shapes that overlap it still lies above them.
  tk::Panel Panel1{*this, "Panel1", {100, 0, 50, 50}, {kPanel, false, false, 0}};
  // Its position is relative to the panel, so it starts at 140, 40 on the screen. It would reach
  // column 169 and row 69, but the panel ends at column 149 and row 49, which leaves only a 10 x
  // 10 corner visible.
  tk::Shape Inside{Panel1, "Inside", {40, 40, 30, 30}, Filled(kYellow)};
  tk::Shape Earlier{*this, "Earlier", {0, 0, 40, 40}, Filled(kBlue)};
  // Overlaps Earlier in columns and rows 20 to 39. That leaves each shape a part of its own to
  // probe, besides the shared square where the later one must win.
  tk::Shape Later{*this, "Later", {20, 20, 40, 40}, Filled(kRed)};
  // Spans columns 90 to 119, so its first ten columns lie beside the panel and the rest beneath
  // it. One shape thus shows both that it is painted and that the panel covers it.
  tk::Shape UnderPanel{*this, "UnderPanel", {90, 10, 30, 10}, Filled(kRed)};
  tk::Shape Hidden{*this, "Hidden", {0, 70, 20, 20}, Filled(kRed)};
  // Spans columns -10 to 9. The visible half must still be painted although the control begins
  // outside the screen.
  tk::Shape OffScreen{*this, "OffScreen", {-10, 60, 20, 5}, Filled(kBlue)};
};

class ToolkitPaintOrder : public HeadlessScreenTest<OrderScreen> {};

TEST_F(ToolkitPaintOrder, ControlsPaintInCreationOrderWithWindowedOnesOnTop) {
  s.Hidden.SetVisible(false);
  PaintedScreen p(s, h.backend());
  const struct {
    const char* what;
    tk::Point at;
    tk::Color expected;
  } probes[] = {
      {"the screen's colour where nothing lies", {180, 90}, kGround},
      {"the earlier shape where it lies alone", {5, 5}, kBlue},
      {"the later shape over the earlier one", {30, 30}, kRed},
      {"the later shape alone", {55, 55}, kRed},
      {"a shape beside the panel", {95, 15}, kRed},
      {"the panel over a shape created after it", {110, 15}, kPanel},
      {"a control in the panel", {145, 45}, kYellow},
      {"the panel's control clipped to the panel", {155, 45}, kGround},
      {"the panel's control clipped below the panel", {145, 55}, kGround},
      {"a hidden control paints nothing", {10, 80}, kGround},
      {"the part of a control left of the screen", {5, 62}, kBlue},
  };
  for (const auto& probe : probes) EXPECT_EQ(p.At(probe.at.x, probe.at.y), probe.expected) << probe.what;
}

TEST_F(ToolkitPaintOrder, AMovedControlPaintsAtItsNewPlace) {
  // Clears any repaint request left from building the screen, so that the flag checked below can
  // only come from the move.
  s.ClearDirty();
  // Later now covers columns 120 to 159. The probe at 45, 45 lay only in its old place, since
  // Earlier ends at 39; the one at 155, 55 is beyond the panel's edges at 149 and 49, so nothing
  // hides the shape there.
  s.Later.SetLeft(120);
  EXPECT_TRUE(s.Dirty()) << "a move asks for a repaint";
  PaintedScreen p(s, h.backend());
  EXPECT_EQ(p.At(45, 45), kGround);
  EXPECT_EQ(p.At(155, 55), kRed);
}

// A change to a control that shows nothing (hidden, or wholly outside the
// screen or its panel: a sprite parked off the edge) asks for no repaint;
// one that shows it, or takes it out of sight, does. In turn, each from where
// the one before left the screen.
TEST_F(ToolkitPaintOrder, OnlyAChangeThatCanShowAsksForARepaint) {
  const struct {
    const char* what;
    void (*change)(OrderScreen&);
    bool repaint;
  } steps[] = {
      {"a hidden control moved", [](OrderScreen& o) { o.Hidden.SetLeft(30); }, false},
      {"a hidden control shown", [](OrderScreen& o) { o.Hidden.SetVisible(true); }, true},
      {"a control partly on the screen moved off it", [](OrderScreen& o) { o.OffScreen.SetLeft(-30); }, true},
      {"moved on, still wholly off the screen", [](OrderScreen& o) { o.OffScreen.SetLeft(-50); }, false},
      {"shown and hidden off the screen", [](OrderScreen& o) { o.OffScreen.SetVisible(false); }, false},
      {"moved back onto the screen, hidden", [](OrderScreen& o) { o.OffScreen.SetLeft(-10); }, false},
      {"shown on the screen", [](OrderScreen& o) { o.OffScreen.SetVisible(true); }, true},
      {"a panel's control moved out of the panel's sight", [](OrderScreen& o) { o.Inside.SetLeft(60); }, true},
      {"moved on, still out of sight", [](OrderScreen& o) { o.Inside.SetTop(70); }, false},
      {"back in the panel's sight", [](OrderScreen& o) { o.Inside.SetBounds({40, 40, 30, 30}); }, true},
      {"the panel hidden", [](OrderScreen& o) { o.Panel1.SetVisible(false); }, true},
      {"a control of the hidden panel moved", [](OrderScreen& o) { o.Inside.SetLeft(0); }, false},
  };
  s.Hidden.SetVisible(false);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    s.ClearDirty();
    step.change(s);
    EXPECT_EQ(s.Dirty(), step.repaint);
  }
}

// Only the parts a change touches are painted again: where a moved control
// was and where it is (the part of it the screen shows), parts that touch
// made one; past a handful of parts, the whole screen. In turn, each from
// where the one before left the screen.
TEST_F(ToolkitPaintOrder, AChangeDamagesOnlyWhereItShows) {
  const struct {
    const char* what;
    void (*change)(OrderScreen&);
    const char* damage;
  } steps[] = {
      {"a move: where it was and where it is", [](OrderScreen& o) { o.Later.SetLeft(130); }, " 20,20 40x40 130,20 40x40"},
      {"a move that overlaps: one part", [](OrderScreen& o) { o.Later.SetLeft(140); }, " 130,20 50x40"},
      {"partly off the screen: the part on it", [](OrderScreen& o) { o.OffScreen.SetTop(63); }, " 0,60 10x8"},
      {"in a panel: the part the panel shows", [](OrderScreen& o) { o.Inside.SetLeft(30); }, " 130,40 20x10"},
      {"many apart: the whole screen", [](OrderScreen& o) {
         for (int i = 0; i < 9; ++i) o.Hidden.SetBounds({i * 22, i % 2 * 50, 20, 20});
       }, " 0,0 200x100"},
  };
  s.Hidden.SetVisible(true);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    s.ClearDirty();
    step.change(s);
    EXPECT_EQ(testing_support::RectsText(s.Damage()), step.damage);
  }
}

// A 40 x 30 shape at 10, 10 with a red pen of width 2 and a blue brush.
TEST(ToolkitPaint, ShapesDrawTheirOutlineInsideTheirBoundsAndFillWithinIt) {
  // The bounds are columns 10 to 49 and rows 10 to 39. The pen takes columns 10 and 11, the brush
  // starts at 12, and column 50 and row 40 are already ground. The two rounded kinds leave the
  // corners bare but touch the middle of each side. The extra probe at 20, 10 tells them apart:
  // there an ellipse's edge has already dropped about two rows, while the rounded rectangle's top
  // is still straight.
  const struct {
    const char* what;
    tk::ShapeKind kind;
    std::vector<std::pair<tk::Point, tk::Color>> probes;
  } cases[] = {
      {"rectangle",
       tk::ShapeKind::Rectangle,
       {{{10, 10}, kRed}, {{11, 25}, kRed}, {{12, 25}, kBlue}, {{49, 39}, kRed}, {{30, 25}, kBlue}, {{50, 25}, kGround},
        {{30, 40}, kGround}}},
      {"ellipse",
       tk::ShapeKind::Ellipse,
       {{{10, 10}, kGround}, {{49, 39}, kGround}, {{30, 10}, kRed}, {{10, 25}, kRed}, {{30, 25}, kBlue}}},
      {"rounded rectangle",
       tk::ShapeKind::RoundRect,
       {{{10, 10}, kGround}, {{49, 39}, kGround}, {{30, 10}, kRed}, {{10, 25}, kRed}, {{30, 25}, kBlue},
        {{20, 10}, kRed}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new application for each case, declared before the screen so that it outlives it.
    HeadlessApp h;
    struct ShapeScreen : tk::Screen {
      explicit ShapeScreen(tk::ShapeKind k)
          : tk::Screen("Formas", Ground("Formas")), Shape1(*this, "Shape1", {10, 10, 40, 30}, {k, kBlue, kRed, 2}) {}
      tk::Shape Shape1;
    } s(c.kind);
    PaintedScreen p(s, h.backend());
    for (const auto& [at, colour] : c.probes) EXPECT_EQ(p.At(at.x, at.y), colour) << at.x << "," << at.y;
  }
}

// A pen width of 0 turns the outline off even though a pen colour is still given: the red must not
// appear at either corner, and the brush reaches the full bounds.
TEST(ToolkitPaint, AShapeWithoutAPenIsAllBrush) {
  HeadlessApp h;
  struct NoPen : tk::Screen {
    NoPen() : tk::Screen("SinLapiz", Ground("SinLapiz")) {}
    tk::Shape Shape1{*this, "Shape1", {10, 10, 40, 30}, {tk::ShapeKind::Rectangle, kBlue, kRed, 0}};
  } s;
  PaintedScreen p(s, h.backend());
  EXPECT_EQ(p.At(10, 10), kBlue);
  EXPECT_EQ(p.At(49, 39), kBlue);
}

// A 50 x 50 panel at 10, 10: its face colour, a raised bevel (highlight
// above and left, shadow below and right) and an optional black border.
TEST(ToolkitPaint, PanelsPaintTheirBevelAndBorder) {
  constexpr tk::Color kShadow = kGrey;
  // The panel covers 10 to 59 both ways. Without a border the bevel lies on the outermost pixels,
  // 10 and 59. A border takes those and pushes the bevel one pixel inwards, to 11 and 58.
  const struct {
    const char* what;
    tk::PanelSettings settings;
    std::vector<std::pair<tk::Point, tk::Color>> probes;
  } cases[] = {
      {"raised", {kPanel, true, false, 0},
       {{{10, 10}, kWhite}, {{10, 40}, kWhite}, {{59, 59}, kShadow}, {{59, 20}, kShadow}, {{30, 30}, kPanel}}},
      {"flat", {kPanel, false, false, 0}, {{{10, 10}, kPanel}, {{59, 59}, kPanel}}},
      {"raised with a border", {kPanel, true, true, 0},
       {{{10, 10}, kBlack}, {{59, 59}, kBlack}, {{11, 11}, kWhite}, {{58, 58}, kShadow}, {{30, 30}, kPanel}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessApp h;
    struct PanelScreen : tk::Screen {
      explicit PanelScreen(tk::PanelSettings ps)
          : tk::Screen("Paneles", Ground("Paneles")), Panel1(*this, "Panel1", {10, 10, 50, 50}, ps) {}
      tk::Panel Panel1;
    } s(c.settings);
    PaintedScreen p(s, h.backend());
    for (const auto& [at, colour] : c.probes) EXPECT_EQ(p.At(at.x, at.y), colour) << at.x << "," << at.y;
    EXPECT_EQ(p.At(61, 30), kGround);
  }
}

// Labels: an opaque label fills its box with its colour, a transparent one
// lets what lies beneath show; the text is in the font's colour, or grey
// when the label is disabled.
class LabelScreen : public tk::Screen {
 public:
  LabelScreen() : tk::Screen("Letras", Ground("Letras")) {}
  // Auto-size is off so that the box stays 60 x 60 and has room beyond the letter to probe. Both
  // labels get the yellow colour, but only the opaque one may show it.
  static tk::LabelSettings Settings(bool transparent) {
    tk::LabelSettings s;
    s.font = tk::Font{"MS Sans Serif", 40, true, kRed};
    s.transparent = transparent;
    s.color = kYellow;
    s.autoSize = false;
    return s;
  }
  // Declared first so that it is painted first: it is what a transparent label must let through.
  tk::Shape Beneath{*this, "Beneath", {0, 0, 200, 100}, Filled(kBlue)};
  tk::Label Opaque{*this, "Opaque", {0, 0, 60, 60}, "I", Settings(false)};
  tk::Label Clear{*this, "Clear", {100, 0, 60, 60}, "I", Settings(true)};
};

class ToolkitPaintLabel : public HeadlessScreenTest<LabelScreen> {};

// The middle of the "I" in a 60 x 60 label at left: its stem lies near the
// left edge, around a fifth of the way in.
tk::Point StemOf(const PaintedScreen& p, int left, tk::Color text) {
  // A pixel counts only if its right and lower neighbours have exactly the same colour, which
  // skips the blended pixels at a letter's edge. Without a match the result is -1, -1, which no
  // real column can equal, so callers check x alone.
  for (int y = 20; y < 40; ++y)
    for (int x = left; x < left + 30; ++x)
      if (p.At(x, y) == text && p.At(x + 1, y) == text && p.At(x, y + 1) == text) return {x, y};
  return {-1, -1};
}

TEST_F(ToolkitPaintLabel, LabelsOpaqueAndTransparent) {
  PaintedScreen p(s, h.backend());
  EXPECT_EQ(p.At(55, 55), kYellow) << "an opaque label's box";
  EXPECT_EQ(p.At(155, 55), kBlue) << "beneath a transparent label";
  EXPECT_NE(StemOf(p, 0, kRed).x, -1) << "the text in the font's colour";
  EXPECT_NE(StemOf(p, 100, kRed).x, -1);
}

TEST_F(ToolkitPaintLabel, ADisabledLabelWritesInGrey) {
  // Only this label is disabled, and the search starts at its left edge of 100, so the red letter
  // of the other label cannot be found by mistake.
  s.Clear.SetEnabled(false);
  PaintedScreen p(s, h.backend());
  EXPECT_EQ(StemOf(p, 100, kRed).x, -1);
  EXPECT_NE(StemOf(p, 100, tk::Color::GrayText()).x, -1);
}

// The cases share one screen and run in order, so each starts from what the earlier ones left. A
// "same" case must come before the "new" case for that property: after "new caption" the text is
// "II", and setting "I" again would be a change.
TEST_F(ToolkitPaintLabel, ACaptionOrColourChangeAsksForARepaintOnlyWhenItChangesSomething) {
  const struct {
    const char* what;
    void (*change)(LabelScreen&);
    bool repaint;
  } cases[] = {
      {"same caption", [](LabelScreen& l) { l.Clear.SetCaption("I"); }, false},
      {"new caption", [](LabelScreen& l) { l.Clear.SetCaption("II"); }, true},
      {"same colour", [](LabelScreen& l) { l.Clear.SetFontColor(kRed); }, false},
      {"new colour", [](LabelScreen& l) { l.Clear.SetFontColor(kBlue); }, true},
      {"same place", [](LabelScreen& l) { l.Clear.SetLeft(100); }, false},
      {"hidden", [](LabelScreen& l) { l.Clear.SetVisible(false); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for every case, or the repaint asked for by an earlier change would still be set when
    // the next one is checked.
    s.ClearDirty();
    c.change(s);
    EXPECT_EQ(s.Dirty(), c.repaint);
  }
}

}  // namespace
