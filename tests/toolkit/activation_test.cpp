// Activation: showing a screen activates it inside the call; a click on an
// inactive visible screen activates it first; when a handler hides the
// active screen and shows no other, the most recently active visible screen
// takes over once the handler has ended; closing a window hides it, except
// the main window, which ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit_app.h"
#include "mouse_helpers.h"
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
struct Desk {
  explicit Desk(Log& log) : menu("Menu", log), about("About", log, {398, 151, 192, 369}), records("Records", log, {397, 152, 200, 400}) {}
  LoggingScreen menu;
  LoggingScreen about;
  LoggingScreen records;
};

TEST(ToolkitActivation, ShowingAScreenActivatesItInsideTheCall) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  d.menu.Shape1.OnClick = [&] {
    log.push_back("before");
    d.about.Show();
    log.push_back("after");
  };
  Click(d.menu.Shape1);
  EXPECT_EQ(log, (Log{"activate Menu", "before", "activate About", "after"}));
  EXPECT_TRUE(d.about.Active());
  EXPECT_FALSE(d.menu.Active());
  EXPECT_EQ(h.trace, (Log{"0 show Menu", "0 activate Menu", "0 show About", "0 activate About"}));
}

TEST(ToolkitActivation, HidingTheActiveScreenHandsTheFocusBackOnceTheHandlerHasEnded) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  d.about.Show();
  d.about.Shape1.OnClick = [&] {
    d.about.Hide();
    log.push_back("rest of the handler");
  };
  log.clear();
  Click(d.about.Shape1);
  EXPECT_EQ(log, (Log{"rest of the handler", "activate Menu"}));
  EXPECT_TRUE(d.menu.Active());
}

TEST(ToolkitActivation, AHandlerThatHidesItsScreenAndShowsTheNextLeavesTheNextActive) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  LoggingScreen next("Next", log);
  d.menu.Show();
  d.menu.Shape1.OnClick = [&] {
    d.menu.Hide();
    next.Show();
  };
  log.clear();
  Click(d.menu.Shape1);
  EXPECT_EQ(log, (Log{"activate Next"}));
  EXPECT_TRUE(next.Active());
}

TEST(ToolkitActivation, ClosingAWindowHidesItAndTheMostRecentlyActiveVisibleScreenTakesOver) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  d.about.Show();
  d.records.Show();
  log.clear();
  h.trace.clear();
  h.app().CloseWindow(d.records);
  EXPECT_EQ(log, (Log{"activate About"}));
  h.app().CloseWindow(d.about);
  EXPECT_EQ(log, (Log{"activate About", "activate Menu"}));
  EXPECT_EQ(h.trace, (Log{"0 hide Records", "0 activate About", "0 hide About", "0 activate Menu"}));
  EXPECT_FALSE(h.app().QuitRequested());
}

TEST(ToolkitActivation, TheAboutWindowCanBeOpenedAndClosedAgainAndAgain) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  for (int i = 0; i < 3; ++i) {
    d.about.Show();
    h.app().CloseWindow(d.about);
  }
  EXPECT_EQ(log, (Log{"activate Menu", "activate About", "activate Menu", "activate About", "activate Menu",
                      "activate About", "activate Menu"}));
}

TEST(ToolkitActivation, ClosingTheMainWindowEndsTheProgramWithCodeZero) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  d.about.Show();
  h.app().CloseWindow(d.menu);
  EXPECT_TRUE(h.app().QuitRequested());
  EXPECT_EQ(h.app().ExitCode(), 0);
}

TEST(ToolkitActivation, AClickOnAnInactiveScreenActivatesItBeforeTheClick) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  d.about.Show();
  log.clear();
  Click(d.menu.Shape1);
  Click(d.menu.Shape1);
  EXPECT_EQ(log, (Log{"activate Menu", "click Menu", "click Menu"})) << "the active screen is not activated again";
}

TEST(ToolkitActivation, BringingAWindowToTheFrontActivatesIt) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  d.about.Show();
  log.clear();
  h.app().BringToFront(d.menu);
  h.app().BringToFront(d.menu);
  h.app().BringToFront(d.records);  // hidden: nothing happens
  EXPECT_EQ(log, (Log{"activate Menu"}));
  EXPECT_EQ(h.app().StackingOrder().back(), &d.menu) << "it lies on top";
}

TEST(ToolkitActivation, ShowingAVisibleButInactiveScreenActivatesIt) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  d.about.Show();
  log.clear();
  h.trace.clear();
  d.menu.Show();
  d.menu.Show();
  EXPECT_EQ(log, (Log{"activate Menu"}));
  EXPECT_EQ(h.trace, (Log{"0 activate Menu"})) << "no second show line";
}

TEST(ToolkitActivation, AClickOnAHiddenScreenDoesNothing) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.menu.Show();
  log.clear();
  Click(d.about.Shape1);
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(d.menu.Active());
}

TEST(ToolkitActivation, WithNoVisibleScreenLeftNothingIsActive) {
  ToolkitApp h;
  Log log;
  Desk d(log);
  d.about.Show();
  d.about.Shape1.OnClick = [&] { d.about.Hide(); };
  Click(d.about.Shape1);
  EXPECT_EQ(h.app().ActiveScreen(), nullptr);
  EXPECT_EQ(log, (Log{"activate About"}));
}

}  // namespace
