// The one dispatch wrapper: a toolkit error ends the handler that raised it,
// opens the error box (the text plus ".", the application title) and the
// game goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mouse_helpers.h"
#include "screen_test.h"
#include "toolkit/error.h"
#include "toolkit/image.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace {

using Log = std::vector<std::string>;
using testing_support::Click;
using testing_support::DoubleClick;
using testing_support::NamedByWhat;
using testing_support::ScreenTest;
using testing_support::ToolkitApp;

// Gives the tests a screen whose click, key, timer and activation handlers can be made to fail. A
// test installs a handler that calls Fail, triggers it through the application, and then compares
// the log, the trace and the open boxes. An entry pushed after Fail would show up in the log if
// the handler had not been cut short.
class ErrorScreen : public tk::Screen {
 public:
  explicit ErrorScreen(Log& log, const char* name = "Screen1") : tk::Screen(name, {name, {0, 0, 200, 100}}), log_(log) {
    OnActivate = [this] { log_.push_back("activate " + Name()); };
  }
  tk::Shape Shape1{*this, "Shape1", {10, 10, 50, 50}};
  tk::Image Image1{*this, "Image1", {100, 10, 50, 50}};
  // Starts disabled, so a test that needs ticks must enable it; the interval is 500 ms.
  tk::Timer Timer1{*this, "Timer1", {500, false}};

 private:
  // Held by reference, so the log must outlive the screen.
  Log& log_;
};

class ToolkitDispatch : public ScreenTest<ErrorScreen> {};

// Logs before it throws, which proves that the handler was entered. The message has no final
// period, because the error box adds it.
void Fail(Log& log, const char* where) {
  log.push_back(where);
  throw tk::Error("Algo fue mal");
}

TEST_F(ToolkitDispatch, AnErrorInAClickEndsThatHandlerOpensTheBoxAndTheGameGoesOn) {
  s.Show();
  s.Shape1.OnClick = [&] {
    Fail(log, "click");
    log.push_back("rest of the click");
  };
  // Drops the entry that Show logged through OnActivate.
  log.clear();
  Click(s.Shape1);
  EXPECT_EQ(log, (Log{"click"}));
  // Asserted rather than expected, since the next line indexes the first box.
  ASSERT_EQ(h.app().Boxes().size(), 1u);
  const tk::MessageBox& box = h.app().Boxes()[0];
  EXPECT_EQ(box.kind, tk::MessageBox::Kind::Error);
  EXPECT_EQ(box.title, "Tarnu");
  EXPECT_EQ(box.text, "Algo fue mal.");
  EXPECT_EQ(h.trace.back(), "0 error \"Algo fue mal.\"");
  EXPECT_FALSE(h.app().QuitRequested());
  h.app().PressOk();
  Click(s.Shape1);
  EXPECT_EQ(log, (Log{"click", "click"})) << "the next click runs again";
}

// One way of reaching a handler: arm installs the failing code and fire sets it off. Both are
// plain function pointers, so their lambdas capture nothing and get the screen, log and
// application as arguments.
struct HandlerCase {
  const char* what;
  void (*arm)(ErrorScreen&, Log&);
  void (*fire)(ToolkitApp&, ErrorScreen&);
};

class ToolkitDispatchEachHandler : public ScreenTest<ErrorScreen, ::testing::TestWithParam<HandlerCase>> {};

TEST_P(ToolkitDispatchEachHandler, AnErrorOpensTheErrorBox) {
  s.Show();
  GetParam().arm(s, log);
  GetParam().fire(h, s);
  // In the notice case PressOk has already removed the notice when its continuation fails, so the
  // one box left is the error box.
  ASSERT_EQ(h.app().Boxes().size(), 1u);
  EXPECT_EQ(h.app().Boxes()[0].kind, tk::MessageBox::Kind::Error);
  EXPECT_EQ(h.app().Boxes()[0].text, "Algo fue mal.");
}

// The text in `what` becomes the test's name, such as double_click, so it must differ from case to
// case after that conversion.
INSTANTIATE_TEST_SUITE_P(
    Handlers, ToolkitDispatchEachHandler,
    ::testing::Values(
        HandlerCase{"double click",
                    [](ErrorScreen& s, Log& log) { s.Shape1.OnDblClick = [&log] { Fail(log, "dblclick"); }; },
                    [](ToolkitApp&, ErrorScreen& s) { DoubleClick(s.Shape1); }},
        HandlerCase{"typed key",
                    [](ErrorScreen& s, Log& log) { s.OnKeyPress = [&log](char32_t) { Fail(log, "key"); }; },
                    [](ToolkitApp& h, ErrorScreen&) { h.app().TypeChar(U's'); }},
        HandlerCase{"timer",
                    [](ErrorScreen& s, Log& log) {
                      s.Timer1.OnTimer = [&log] { Fail(log, "timer"); };
                      s.Timer1.SetEnabled(true);
                    },
                    [](ToolkitApp& h, ErrorScreen&) { h.Wait(500); }},
        HandlerCase{"rest of a notice",
                    [](ErrorScreen&, Log& log) { tk::App().ShowNotice("Hola", [&log] { Fail(log, "then"); }); },
                    [](ToolkitApp& h, ErrorScreen&) { h.app().PressOk(); }}),
    NamedByWhat());

TEST_F(ToolkitDispatch, ATimerWhoseHandlerFailsKeepsFiring) {
  s.Timer1.OnTimer = [&] { Fail(log, "tick"); };
  s.Timer1.SetEnabled(true);
  // Three intervals of 500 ms give three ticks, although the boxes of the earlier ticks are still
  // open.
  h.Wait(1500);
  EXPECT_EQ(log, (Log{"tick", "tick", "tick"}));
  EXPECT_EQ(h.app().Boxes().size(), 3u) << "each failing tick opens its own box";
}

// Show runs the activation inside the click handler's call. The error has to be caught around the
// activation alone; otherwise it would unwind through Show and the click's last entry would be
// lost.
TEST_F(ToolkitDispatch, AnErrorInTheActivationOfAShownScreenDoesNotCutShortTheCaller) {
  ErrorScreen& first = s;
  ErrorScreen second(log, "Screen2");
  second.OnActivate = [&] {
    Fail(log, "activate Screen2");
    log.push_back("rest of the activation");
  };
  first.Show();
  first.Shape1.OnClick = [&] {
    first.Hide();
    second.Show();
    log.push_back("rest of the click");
  };
  log.clear();
  h.trace.clear();
  Click(first.Shape1);
  EXPECT_EQ(log, (Log{"activate Screen2", "rest of the click"}));
  EXPECT_EQ(h.trace, (Log{"0 hide Screen1", "0 show Screen2", "0 activate Screen2", "0 error \"Algo fue mal.\""}));
  // The screen stays active even though its activation handler failed.
  EXPECT_TRUE(second.Active());
}

TEST_F(ToolkitDispatch, AFailedPictureLoadSkipsTheRestOfTheHandler) {
  // Only this picture is declared to the backend, so the second load fails.
  h.backend().DeclarePicture("bmp/boton.bmp", {64, 64});
  s.Show();
  s.Shape1.OnClick = [&] {
    s.Image1.LoadPictureFile("bmp/boton.bmp");
    s.Image1.LoadPictureFile("bmp/no_existe.bmp");
    log.push_back("rest of the click");
  };
  log.clear();
  Click(s.Shape1);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(h.trace.back(), "0 error \"Cannot open file bmp/no_existe.bmp.\"");
  EXPECT_EQ(s.Image1.PictureSource(), "bmp/boton.bmp") << "the old picture stays";
}

// The focus is handed back after the handler ends, and this must also happen when it ends by an
// exception. The fixture's own screen is never shown, so Menu is the only candidate.
TEST_F(ToolkitDispatch, AHandlerThatFailsAfterHidingTheActiveScreenStillHandsTheFocusBack) {
  ErrorScreen menu(log, "Menu");
  ErrorScreen about(log, "About");
  menu.Show();
  about.Show();
  about.Shape1.OnClick = [&] {
    about.Hide();
    Fail(log, "click");
  };
  log.clear();
  Click(about.Shape1);
  EXPECT_EQ(log, (Log{"click", "activate Menu"}));
  EXPECT_TRUE(menu.Active());
}

}  // namespace
