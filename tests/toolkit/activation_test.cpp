// Activation: showing a screen activates it inside the call; a click on an
// inactive visible screen activates it first; when a handler hides the
// active screen and shows no other, the most recently active visible screen
// takes over once the handler has ended; closing a window hides it, except
// the main window, which ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mouse_helpers.h"
#include "toolkit_app.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace {

using Log = std::vector<std::string>;
using testing_support::Click;
using testing_support::ToolkitApp;

// Logs its activations and the clicks on its one shape.
class LoggingScreen : public tk::Screen {
 public:
  LoggingScreen(const char* name, Log& log, tk::Rect bounds = {200, 112, 300, 200})
      : tk::Screen(name, {name, bounds, tk::BorderKind::None}), log_(log) {
    OnActivate = [this] { log_.push_back("activate " + Name()); };
    Shape1.OnClick = [this] { log_.push_back("click " + Name()); };
  }
  tk::Shape Shape1{*this, "Shape1", {10, 10, 50, 50}};

 private:
  Log& log_;
};

// A main window with two smaller windows that open over it, as the menu
// with its About and records windows.
class ToolkitActivation : public ::testing::Test {
 protected:
  ToolkitApp h;
  Log log;
  LoggingScreen menu{"Menu", log};
  LoggingScreen about{"About", log, {398, 151, 192, 369}};
  LoggingScreen records{"Records", log, {397, 152, 200, 400}};
};

TEST_F(ToolkitActivation, ShowingAScreenActivatesItInsideTheCall) {
  menu.Show();
  menu.Shape1.OnClick = [&] {
    log.push_back("before");
    about.Show();
    log.push_back("after");
  };
  Click(menu.Shape1);
  EXPECT_EQ(log, (Log{"activate Menu", "before", "activate About", "after"}));
  EXPECT_TRUE(about.Active());
  EXPECT_FALSE(menu.Active());
  EXPECT_EQ(h.trace, (Log{"0 show Menu", "0 activate Menu", "0 show About", "0 activate About"}));
}

TEST_F(ToolkitActivation, HidingTheActiveScreenHandsTheFocusBackOnceTheHandlerHasEnded) {
  menu.Show();
  about.Show();
  about.Shape1.OnClick = [&] {
    about.Hide();
    log.push_back("rest of the handler");
  };
  log.clear();
  Click(about.Shape1);
  EXPECT_EQ(log, (Log{"rest of the handler", "activate Menu"}));
  EXPECT_TRUE(menu.Active());
}

TEST_F(ToolkitActivation, AHandlerThatHidesItsScreenAndShowsTheNextLeavesTheNextActive) {
  LoggingScreen next("Next", log);
  menu.Show();
  menu.Shape1.OnClick = [&] {
    menu.Hide();
    next.Show();
  };
  log.clear();
  Click(menu.Shape1);
  EXPECT_EQ(log, (Log{"activate Next"}));
  EXPECT_TRUE(next.Active());
}

TEST_F(ToolkitActivation, ClosingAWindowHidesItAndTheMostRecentlyActiveVisibleScreenTakesOver) {
  menu.Show();
  about.Show();
  records.Show();
  log.clear();
  h.trace.clear();
  h.app().CloseWindow(records);
  EXPECT_EQ(log, (Log{"activate About"}));
  h.app().CloseWindow(about);
  EXPECT_EQ(log, (Log{"activate About", "activate Menu"}));
  EXPECT_EQ(h.trace, (Log{"0 hide Records", "0 activate About", "0 hide About", "0 activate Menu"}));
  EXPECT_FALSE(h.app().QuitRequested());
}

TEST_F(ToolkitActivation, TheAboutWindowCanBeOpenedAndClosedAgainAndAgain) {
  menu.Show();
  for (int i = 0; i < 3; ++i) {
    about.Show();
    h.app().CloseWindow(about);
  }
  EXPECT_EQ(log, (Log{"activate Menu", "activate About", "activate Menu", "activate About", "activate Menu",
                      "activate About", "activate Menu"}));
}

TEST_F(ToolkitActivation, ClosingTheMainWindowEndsTheProgramWithCodeZero) {
  menu.Show();
  about.Show();
  h.app().CloseWindow(menu);
  EXPECT_TRUE(h.app().QuitRequested());
  EXPECT_EQ(h.app().ExitCode(), 0);
}

TEST_F(ToolkitActivation, AClickOnAnInactiveScreenActivatesItBeforeTheClick) {
  menu.Show();
  about.Show();
  log.clear();
  Click(menu.Shape1);
  Click(menu.Shape1);
  EXPECT_EQ(log, (Log{"activate Menu", "click Menu", "click Menu"})) << "the active screen is not activated again";
}

TEST_F(ToolkitActivation, BringingAWindowToTheFrontActivatesIt) {
  menu.Show();
  about.Show();
  log.clear();
  h.app().BringToFront(menu);
  h.app().BringToFront(menu);
  h.app().BringToFront(records);  // hidden: nothing happens
  EXPECT_EQ(log, (Log{"activate Menu"}));
  EXPECT_EQ(h.app().StackingOrder().back(), &menu) << "it lies on top";
}

TEST_F(ToolkitActivation, ShowingAVisibleButInactiveScreenActivatesIt) {
  menu.Show();
  about.Show();
  log.clear();
  h.trace.clear();
  menu.Show();
  menu.Show();
  EXPECT_EQ(log, (Log{"activate Menu"}));
  EXPECT_EQ(h.trace, (Log{"0 activate Menu"})) << "no second show line";
}

TEST_F(ToolkitActivation, AClickOnAHiddenScreenDoesNothing) {
  menu.Show();
  log.clear();
  Click(about.Shape1);
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(menu.Active());
}

TEST_F(ToolkitActivation, WithNoVisibleScreenLeftNothingIsActive) {
  about.Show();
  about.Shape1.OnClick = [&] { about.Hide(); };
  Click(about.Shape1);
  EXPECT_EQ(h.app().ActiveScreen(), nullptr);
  EXPECT_EQ(log, (Log{"activate About"}));
}

}  // namespace
