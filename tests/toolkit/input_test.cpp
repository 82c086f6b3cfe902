// Mouse and keys: which control a click reaches, when it is delivered, how a
// double click arrives, where the focus goes and where typed characters go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mouse_helpers.h"
#include "screen_test.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/keys.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace {

using Log = std::vector<std::string>;
using testing_support::Centre;
using testing_support::Click;
using testing_support::ClickAt;
using testing_support::DoubleClick;
using testing_support::DoubleClickAt;
using testing_support::NamedByWhat;
using testing_support::ScreenTest;

// Each screen in these tests is 400 by 300 with its corner at 0,0, so the points used below can be
// compared directly with the bounds of top-level controls.
tk::ScreenLayout Window(const char* name) { return {name, {0, 0, 400, 300}}; }

// With autoSize on, a label's width follows its text. Turning it off keeps Upper at its declared
// 60 by 60, so that it really covers Lower at the point the cases click.
tk::LabelSettings FixedSize() {
  tk::LabelSettings s;
  s.autoSize = false;
  return s;
}

// The handlers hold references to both the log and the control, so both must outlive them. They
// also replace handlers set earlier on the same control.
void LogClicks(Log& log, tk::Control& c) {
  c.OnClick = [&log, &c] { log.push_back("click " + c.Name()); };
  c.OnDblClick = [&log, &c] { log.push_back("dblclick " + c.Name()); };
}

// ---------------------------------------------------------------- clicks

class ClickScreen : public tk::Screen {
 public:
  explicit ClickScreen(Log& log) : tk::Screen("ClickScreen", Window("ClickScreen")) {
    // Members are built before the constructor's body runs, so the shapes declared below already
    // exist when AllControls() is walked.
    for (tk::Control* c : AllControls()) LogClicks(log, *c);
    Show();
  }
  tk::Shape Left{*this, "Left", {10, 10, 40, 40}};
  tk::Shape Right{*this, "Right", {100, 10, 40, 40}};
};

class ToolkitClick : public ScreenTest<ClickScreen> {};

TEST_F(ToolkitClick, IsDeliveredOnReleaseOverThePressedControl) {
  // The press is at 30,30 and the release at 15,15, both within Left's 10 to 50. A click needs the
  // same control at both ends, not the same point.
  h.app().PressMouse(s, Centre(s.Left), 1);
  EXPECT_EQ(log, Log{}) << "nothing on the press";
  h.app().ReleaseMouse(s, {15, 15});
  EXPECT_EQ(log, (Log{"click Left"}));
}

TEST_F(ToolkitClick, ReleasedAwayFromThePressedControlIsNoClick) {
  // Two ways to miss: the first release lands on another control, the second on empty ground.
  // Right must not get a click either, as it never saw the press.
  h.app().PressMouse(s, Centre(s.Left), 1);
  h.app().ReleaseMouse(s, Centre(s.Right));
  h.app().PressMouse(s, Centre(s.Left), 1);
  h.app().ReleaseMouse(s, {300, 200});
  EXPECT_EQ(log, Log{});
}

TEST_F(ToolkitClick, ADoubleClickArrivesAsAClickThenADoubleClick) {
  // The helper sends two full press and release pairs, with counts 1 and 2. The second pair yields
  // only the double click, not a further click before it.
  DoubleClick(s.Left);
  EXPECT_EQ(log, (Log{"click Left", "dblclick Left"}));
}

TEST_F(ToolkitClick, QuickPressesAlternateBetweenClicksAndDoubleClicks) {
  // The count keeps rising while the presses are quick: 1 and 3 arrive as clicks, 2 and 4 as
  // double clicks. A third press therefore starts a new pair.
  for (int clicks = 1; clicks <= 4; ++clicks) {
    h.app().PressMouse(s, Centre(s.Left), clicks);
    h.app().ReleaseMouse(s, Centre(s.Left));
  }
  EXPECT_EQ(log, (Log{"click Left", "dblclick Left", "click Left", "dblclick Left"}));
}

TEST_F(ToolkitClick, OnEmptyGroundReachesNothing) {
  DoubleClickAt(s, {300, 200});
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(h.app().ControlAt(s, {300, 200}), nullptr);
}

// Overlapping controls in one place: which one the pointer reaches.
class StackScreen : public tk::Screen {
 public:
  explicit StackScreen(Log& log) : tk::Screen("StackScreen", Window("StackScreen")) {
    // AllControls() has to reach Inner as well, though its parent is Panel1 and not the screen:
    // one of the cases expects its click in the log.
    for (tk::Control* c : AllControls()) LogClicks(log, *c);
    Show();
  }
  // A windowed control created first, then lightweight ones over the same place.
  tk::Button Button1{*this, "Button1", {0, 0, 60, 60}, "OK"};
  tk::Image Picture{*this, "Picture", {100, 0, 60, 60}};
  tk::Shape Cover{*this, "Cover", {100, 0, 60, 60}};
  tk::Image Lower{*this, "Lower", {200, 0, 60, 60}};
  tk::Label Upper{*this, "Upper", {200, 0, 60, 60}, "texto", FixedSize()};
  tk::Image Under{*this, "Under", {0, 100, 60, 60}};
  tk::Shape Over{*this, "Over", {0, 100, 60, 60}};
  tk::Image Plain{*this, "Plain", {200, 200, 60, 60}};
  tk::Panel Panel1{*this, "Panel1", {100, 100, 100, 100}};
  // Its bounds count from the panel's corner at 100,100, so it covers 110 to 140 on the screen
  // both ways. The point 120,120 falls on it, while 180,180 falls on the panel alone.
  tk::Shape Inner{Panel1, "Inner", {10, 10, 30, 30}};
};

// One click on the stack. prepare changes the screen after it has been shown and before the click;
// an empty reached means that no handler may run.
struct StackCase {
  const char* what;
  tk::Point at;
  void (*prepare)(StackScreen&);
  const char* reached;
};

class ToolkitClickOnAStack : public ScreenTest<StackScreen, ::testing::TestWithParam<StackCase>> {};

TEST_P(ToolkitClickOnAStack, GoesToTheTopmostVisibleEnabledControl) {
  GetParam().prepare(s);
  ClickAt(s, GetParam().at);
  // The empty case needs its own branch: Log{""} would be a log with one empty line, not an empty
  // log.
  EXPECT_EQ(log, GetParam().reached[0] ? Log{GetParam().reached} : Log{});
}

// In the first case Picture still has its handler, so an empty log shows that Cover keeps the
// click even with nothing to run. In the windowed case Button1, created before all the others, is
// moved over Picture and Cover and still wins, so creation order decides only among the
// lightweight controls.
INSTANTIATE_TEST_SUITE_P(
    Controls, ToolkitClickOnAStack,
    ::testing::Values(
        StackCase{"a shape over a picture takes the click, with no handler of its own", {130, 30},
                  [](StackScreen& s) { s.Cover.OnClick = nullptr; }, ""},
        StackCase{"a label over a picture", {230, 30}, [](StackScreen&) {}, "click Upper"},
        StackCase{"a hidden control lets the click through", {230, 30},
                  [](StackScreen& s) { s.Upper.SetVisible(false); }, "click Lower"},
        StackCase{"a disabled control lets the click through", {30, 130},
                  [](StackScreen& s) { s.Over.SetEnabled(false); }, "click Under"},
        StackCase{"the later of two overlapping controls", {30, 130}, [](StackScreen&) {}, "click Over"},
        StackCase{"a windowed control lies above the pictures of its parent", {130, 30},
                  [](StackScreen& s) { s.Button1.SetBounds({100, 0, 60, 60}); }, "click Button1"},
        StackCase{"a control inside a panel", {120, 120}, [](StackScreen&) {}, "click Inner"},
        StackCase{"the panel around it", {180, 180}, [](StackScreen&) {}, "click Panel1"},
        StackCase{"a picture alone", {230, 230}, [](StackScreen&) {}, "click Plain"}),
    NamedByWhat());

// ---------------------------------------------------------------- focus and keys

class FocusScreen : public tk::Screen {
 public:
  // The screen is left unshown on purpose: focus is chosen on activation, so each test can first
  // change tab order, visibility or enabling. The name is a parameter so that a second screen can
  // share the log.
  explicit FocusScreen(Log& log, const char* name = "FocusScreen") : tk::Screen(name, Window(name)) {
    OnKeyPress = [&log, this](char32_t c) { log.push_back(Name() + " key " + tk::ToUtf8(c)); };
    // Both stand before Memo1 in creation order, so the search for the first focus has to pass
    // over a disabled box and a hidden button.
    Disabled.SetEnabled(false);
    Hidden.SetVisible(false);
  }
  tk::Label Label1{*this, "Label1", {0, 0, 50, 20}, "texto"};
  tk::Edit Disabled{*this, "Disabled", {0, 30, 100, 21}};
  tk::Button Hidden{*this, "Hidden", {0, 60, 75, 25}, "Oculto"};
  tk::Memo Memo1{*this, "Memo1", {0, 90, 100, 50}, {"linea"}};
  tk::Edit Edit1{*this, "Edit1", {0, 150, 100, 21}};
  tk::Button Button1{*this, "Button1", {0, 180, 75, 25}, "Vale"};
};

class ToolkitFocus : public ScreenTest<FocusScreen> {};
class ToolkitKeys : public ScreenTest<FocusScreen> {};

TEST_F(ToolkitFocus, OnActivationGoesToTheFirstEnabledVisibleBoxOrButtonInTabOrder) {
  s.Show();
  EXPECT_EQ(s.FocusedControl(), &s.Memo1);
}

TEST_F(ToolkitFocus, FollowsTheTabOrderRatherThanTheCreationOrder) {
  // Button1 is created last and would otherwise come after Memo1 and Edit1. The order must be set
  // before Show, which picks the focus.
  s.Button1.SetTabOrder(0);
  s.Show();
  EXPECT_EQ(s.FocusedControl(), &s.Button1);
}

TEST_F(ToolkitFocus, AScreenWithoutBoxesOrButtonsKeepsNoFocus) {
  struct Bare : tk::Screen {
    Bare() : tk::Screen("Bare", Window("Bare")) {}
    tk::Label Label1{*this, "Label1", {0, 0, 50, 20}, "texto"};
    tk::Shape Shape1{*this, "Shape1", {0, 30, 50, 20}};
  } bare;
  bare.Show();
  EXPECT_EQ(bare.FocusedControl(), nullptr);
}

TEST_F(ToolkitFocus, TabMovesItOnAndRoundAgain) {
  s.Show();
  // Show leaves the focus on Memo1. The third Tab wraps from Button1 past the label, the disabled
  // box and the hidden button back to Memo1, and the fourth goes on to Edit1.
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    h.app().PressKey(tk::Key::Tab);
    visited.push_back(s.FocusedControl()->Name());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Edit1", "Button1", "Memo1", "Edit1"}));
}

TEST_F(ToolkitFocus, AScreenActivatedAgainKeepsTheControlThatHadTheFocus) {
  FocusScreen second(log, "Second");
  s.Show();
  // Tab moves the focus to Edit1, which is not the default. If activation searched afresh, the
  // screen would come back with Memo1 and the test would tell the two apart.
  h.app().PressKey(tk::Key::Tab);
  second.Show();
  h.app().BringToFront(s);
  EXPECT_EQ(s.FocusedControl(), &s.Edit1);
}

TEST_F(ToolkitFocus, AClickOnABoxGivesItTheFocus) {
  s.Show();
  Click(s.Edit1);
  EXPECT_EQ(s.FocusedControl(), &s.Edit1);
}

TEST_F(ToolkitKeys, TypedCharactersGoToTheFocusedControl) {
  // The screen has a key handler too, writing to the same log. The exact comparison below thus
  // also shows that a key taken by the focused box does not reach the screen.
  s.Edit1.OnKeyPress = [&](char32_t c) { log.push_back("Edit1 key " + tk::ToUtf8(c)); };
  s.Show();
  h.app().PressKey(tk::Key::Tab);
  h.app().TypeChar(U's');
  // One typed character that takes two bytes in UTF-8, so the box must encode it rather than cut
  // it to a single byte.
  h.app().TypeChar(U'ñ');
  EXPECT_EQ(log, (Log{"Edit1 key s", "Edit1 key ñ"}));
  EXPECT_EQ(s.Edit1.Text(), "sñ");
}

TEST_F(ToolkitKeys, WithNoFocusedControlTheyGoToTheScreensKeyHandler) {
  // Disabled and Hidden are already out of the running, so ruling out the other three leaves
  // nothing that can hold the focus.
  s.Memo1.SetVisible(false);
  s.Edit1.SetVisible(false);
  s.Button1.SetEnabled(false);
  s.Show();
  ASSERT_EQ(s.FocusedControl(), nullptr);
  h.app().TypeChar(U's');
  EXPECT_EQ(log, (Log{"FocusScreen key s"}));
}

TEST_F(ToolkitKeys, OnlyTheActiveScreenGetsThem) {
  // With no controls at all there is never a focused one, so each key falls through to the handler
  // of whichever screen is active.
  struct Bare : tk::Screen {
    Bare(const char* name, Log& log) : tk::Screen(name, Window(name)) {
      OnKeyPress = [&log, this](char32_t c) { log.push_back(Name() + " key " + tk::ToUtf8(c)); };
    }
  };
  Bare first("First", log);
  Bare second("Second", log);
  h.app().TypeChar(U'a');  // nothing visible: nobody
  first.Show();
  second.Show();
  h.app().TypeChar(U'b');
  h.app().BringToFront(first);
  h.app().TypeChar(U'c');
  EXPECT_EQ(log, (Log{"Second key b", "First key c"}));
}

TEST_F(ToolkitKeys, AButtonWithTheFocusIsPressedBySpaceAndEnter) {
  // Space arrives as a typed character and Enter as a key press, and each must give one click. The
  // x adds nothing: it neither presses the button nor falls through to the screen's handler, which
  // would have logged it.
  LogClicks(log, s.Button1);
  s.Button1.SetTabOrder(0);
  s.Show();
  h.app().TypeChar(U' ');
  h.app().PressKey(tk::Key::Enter);
  h.app().TypeChar(U'x');
  EXPECT_EQ(log, (Log{"click Button1", "click Button1"}));
}

}  // namespace
