// The game runs on one thread: a handler, a timer tick or a screen built on
// any other stops the program at once, naming what ran where it must not.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "toolkit_app.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace {

using testing_support::ToolkitApp;

struct TickingScreen : tk::Screen {
  TickingScreen() : tk::Screen("TickingScreen", {"TickingScreen", {0, 0, 10, 10}}) {}
  tk::Timer Timer1{*this, "Timer1", {100, true}};
};

struct ElsewhereCase {
  const char* label;
  std::function<void(ToolkitApp&)> run;  // on another thread
  const char* message;
};
void PrintTo(const ElsewhereCase& c, std::ostream* os) { *os << c.label; }

class OffTheGameThread : public ::testing::TestWithParam<ElsewhereCase> {};

TEST_P(OffTheGameThread, StopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ElsewhereCase& c = GetParam();
  EXPECT_DEATH(
      {
        ToolkitApp h;
        TickingScreen screen;
        std::thread([&] { c.run(h); }).join();
      },
      c.message);
}

TEST_P(OffTheGameThread, RunsOnTheGameThread) {
  ToolkitApp h;
  TickingScreen screen;
  GetParam().run(h);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffTheGameThread,
    ::testing::Values(
        ElsewhereCase{"a_handler", [](ToolkitApp& h) { h.app().Dispatch([] {}); }, "a handler ran outside the game's thread"},
        ElsewhereCase{"a_timer_tick", [](ToolkitApp& h) { h.Wait(100); }, "a timer ticked outside the game's thread"},
        ElsewhereCase{"a_screen_built", [](ToolkitApp&) { TickingScreen another; },
                      "a screen was built outside the game's thread"}),
    [](const auto& c) { return std::string(c.param.label); });

}  // namespace
