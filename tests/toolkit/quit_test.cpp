// The quit request: the handler that posts it runs to its end, the loop
// ends when it takes the request, two requests end the program once, and
// the exit code is 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mouse_helpers.h"
#include "screen_test.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace {

using Log = std::vector<std::string>;
using testing_support::Click;
using testing_support::NamedByWhat;
using testing_support::ScreenTest;

// Shape1 and the key handler give the tests a click and a key to quit from. The two timers share
// one interval and start disabled, so a test that enables both gets two ticks due at the same
// moment.
class QuitScreen : public tk::Screen {
 public:
  explicit QuitScreen(Log& log) : tk::Screen("QuitScreen", {"QuitScreen", {0, 0, 200, 100}}), log_(log) {
    OnKeyPress = [&log](char32_t c) {
      // Logged on both sides of the request, so a handler cut short by QuitGame would show up as a
      // missing second line.
      log.push_back("key");
      if (c == U's') tk::App().QuitGame();
      log.push_back("rest of the key");
    };
    // t is captured by value, since the loop variable is gone by the time a timer fires; the timer
    // it points to lives as long as the screen.
    for (tk::Timer* t : {&Timer1, &Timer2}) t->OnTimer = [this, t] { Record(*t); };
  }
  void Record(const tk::Timer& t) { log_.push_back(t.Name() + "@" + std::to_string(tk::App().Now())); }
  tk::Shape Shape1{*this, "Shape1", {10, 10, 50, 50}};
  tk::Timer Timer1{*this, "Timer1", {500, false}};
  tk::Timer Timer2{*this, "Timer2", {500, false}};

 private:
  Log& log_;
};

class ToolkitQuit : public ScreenTest<QuitScreen> {};

TEST_F(ToolkitQuit, TheHandlerThatAsksRunsToItsEndAndTheCodeIsZero) {
  s.Show();
  // The screen has nothing that takes the focus, so the character reaches its own key handler.
  h.app().TypeChar(U's');
  EXPECT_EQ(log, (Log{"key", "rest of the key"}));
  EXPECT_TRUE(h.app().QuitRequested());
  EXPECT_EQ(h.app().ExitCode(), 0);
}

TEST_F(ToolkitQuit, TwoRequestsEndTheProgramOnce) {
  s.Show();
  s.Shape1.OnClick = [&] {
    h.app().QuitGame();
    h.app().QuitGame();
    log.push_back("rest of the click");
  };
  Click(s.Shape1);
  EXPECT_EQ(log, (Log{"rest of the click"}));
  EXPECT_TRUE(h.app().QuitRequested());
  EXPECT_EQ(h.app().ExitCode(), 0);
}

TEST_F(ToolkitQuit, NoTimerFiresOnceTheRequestIsTaken) {
  // Both fall due at 500; the first asks to quit.
  s.Timer1.OnTimer = [&] {
    s.Record(s.Timer1);
    h.app().QuitGame();
  };
  s.Timer1.SetEnabled(true);
  s.Timer2.SetEnabled(true);
  // Asks for far more time than is used: at 500 Timer1 quits, Timer2 stays silent though due at
  // that same moment, and the clock does not run on to 2000.
  h.Wait(2000);
  EXPECT_EQ(log, (Log{"Timer1@500"}));
  EXPECT_EQ(h.app().Now(), 500) << "the clock stops where the program ended";
}

TEST_F(ToolkitQuit, ClosingTheMainWindowAsksToQuitWithCodeZero) {
  s.Show();
  h.app().CloseWindow(s);
  EXPECT_TRUE(h.app().QuitRequested());
  EXPECT_EQ(h.app().ExitCode(), 0);
  EXPECT_TRUE(s.Visible()) << "nothing is hidden: the program simply ends";
}

// A close request for the last of the game's screens showing ends the game
// as closing the main window does, whatever side windows (About, the
// records) are left open; any other close only hides.
struct CloseCase {
  // showing lists the screens in the order they are shown, and closed indexes the same list of
  // three. closed need not be among those showing, which covers a close request for a hidden
  // window.
  const char* what;
  std::vector<int> showing;  // 0 is the main window
  int closed;
  bool quits;
};

class ToolkitQuitOnClose : public ScreenTest<QuitScreen, ::testing::TestWithParam<CloseCase>> {
 protected:
  // These belong to the derived fixture, so they are built after s, which comes from the base.
  tk::Screen other{"Other", {"Other", {0, 0, 200, 100}}};
  tk::Screen dialog{"Dialog", {.caption = "Dialog",
                               .bounds = {20, 20, 100, 100},
                               .border = tk::BorderKind::Dialog,
                               .sideWindow = true}};
};

TEST_P(ToolkitQuitOnClose, TheLastGameScreenShowingEndsTheGame) {
  const CloseCase& c = GetParam();
  // The order gives the cases their numbers: 0 is s, 1 is other, 2 is dialog.
  tk::Screen* screens[] = {&s, &other, &dialog};
  for (int i : c.showing) screens[i]->Show();
  tk::Screen& closed = *screens[c.closed];
  // Read before the request, because closing may hide the window and the last check needs the
  // earlier state.
  const bool wasVisible = closed.Visible();
  h.app().CloseWindow(closed);
  EXPECT_EQ(h.app().QuitRequested(), c.quits);
  if (c.quits) {
    EXPECT_EQ(h.app().ExitCode(), 0);
  }
  // With {0, 1} showing, closing 1 hides it and the game goes on. With {0}, closing 0 ends the
  // game and the window stays visible. A window that was hidden beforehand stays hidden either
  // way.
  EXPECT_EQ(closed.Visible(), wasVisible && c.quits) << "hidden, unless the game ends";
}

// Closing a visible main window ends the game even with another screen over it. For the others it
// depends on what remains: closing 1 from {1, 2} quits because only the side window is left, while
// from {0, 1, 2} the main window still shows. A request for a hidden window does nothing, even for
// the main one.
INSTANTIATE_TEST_SUITE_P(Requests, ToolkitQuitOnClose,
                         ::testing::Values(CloseCase{"the main window", {0}, 0, true},
                                           CloseCase{"the main window under another", {0, 1}, 0, true},
                                           CloseCase{"the only screen showing", {1}, 1, true},
                                           CloseCase{"a window over the main window", {0, 1}, 1, false},
                                           CloseCase{"a side window over another screen", {1, 2}, 2, false},
                                           CloseCase{"a side window over the main window", {0, 2}, 2, false},
                                           CloseCase{"the last game screen under a side window", {1, 2}, 1, true},
                                           CloseCase{"a game screen under a side window and another", {0, 1, 2}, 1,
                                                     false},
                                           CloseCase{"the only side window showing", {2}, 2, true},
                                           CloseCase{"a window already hidden", {1}, 2, false},
                                           CloseCase{"the main window already hidden", {1}, 0, false}),
                         NamedByWhat());

}  // namespace
