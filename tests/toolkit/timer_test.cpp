// Window timers: when they first fire, what re-enabling and a new interval
// do to the countdown, the order of ties (a loop on the wall clock:
// real_time_clock_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_test.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace {

using testing_support::NamedByWhat;
using testing_support::ScreenTest;

// A hidden screen with three timers that log "<name>@<time>" when they fire.
class TimerScreen : public tk::Screen {
 public:
  explicit TimerScreen(std::vector<std::string>& log)
      : tk::Screen("TimerScreen", {"TimerScreen", {0, 0, 100, 100}}), log_(log) {
    for (tk::Timer* t : {&Timer1, &Timer2, &Timer3}) t->OnTimer = [this, t] { Record(*t); };
  }
  // What a timer's own handler logs; a test's handler records, then acts.
  void Record(const tk::Timer& t) { log_.push_back(t.Name() + "@" + std::to_string(tk::App().Now())); }
  tk::Timer Timer1{*this, "Timer1", {500, false}};
  tk::Timer Timer2{*this, "Timer2", {500, false}};
  tk::Timer Timer3{*this, "Timer3", {500, false}};

 private:
  std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

class ToolkitTimer : public ScreenTest<TimerScreen> {};

TEST_F(ToolkitTimer, FirstTickComesOneIntervalAfterEnablingThenEveryInterval) {
  h.Wait(300);
  s.Timer1.SetEnabled(true);
  h.Wait(1300);
  EXPECT_EQ(log, (Log{"Timer1@800", "Timer1@1300"}));
}

TEST_F(ToolkitTimer, ATimerOfTheDefaultSettingsIsEnabledWithOneSecond) {
  struct DefaultScreen : tk::Screen {
    DefaultScreen() : tk::Screen("DefaultScreen", {"DefaultScreen", {0, 0, 10, 10}}) {}
    tk::Timer Timer1{*this, "Timer1"};
  } plain;
  EXPECT_TRUE(plain.Timer1.Enabled());
  EXPECT_EQ(plain.Timer1.Interval(), 1000);
  int ticks = 0;
  plain.Timer1.OnTimer = [&] { ++ticks; };
  h.Wait(999);
  EXPECT_EQ(ticks, 0);
  h.Wait(1);
  EXPECT_EQ(ticks, 1);
}

// What a change at 300 ms does to a timer enabled at 0 with 500 ms.
struct CountdownCase {
  const char* what;
  void (*change)(tk::Timer&);
  Log expected;
};

void EnableAgain(tk::Timer& timer) { timer.SetEnabled(true); }
void NewInterval(tk::Timer& timer) { timer.SetInterval(400); }
void SameInterval(tk::Timer& timer) { timer.SetInterval(500); }
void DisableAndEnable(tk::Timer& timer) {
  timer.SetEnabled(false);
  timer.SetEnabled(true);
}
void Disable(tk::Timer& timer) { timer.SetEnabled(false); }
void ZeroInterval(tk::Timer& timer) { timer.SetInterval(0); }

class ToolkitTimerCountdown : public ScreenTest<TimerScreen, ::testing::TestWithParam<CountdownCase>> {};

TEST_P(ToolkitTimerCountdown, WhatAChangeDoesToIt) {
  s.Timer1.SetEnabled(true);
  h.Wait(300);
  GetParam().change(s.Timer1);
  h.Wait(1100);  // up to 1400
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ToolkitTimerCountdown,
    ::testing::Values(
        CountdownCase{"enabling an enabled timer keeps its countdown", EnableAgain, {"Timer1@500", "Timer1@1000"}},
        CountdownCase{"a new interval restarts the countdown", NewInterval, {"Timer1@700", "Timer1@1100"}},
        CountdownCase{"the same interval changes nothing", SameInterval, {"Timer1@500", "Timer1@1000"}},
        CountdownCase{"disabling and enabling again starts a new countdown", DisableAndEnable,
                      {"Timer1@800", "Timer1@1300"}},
        CountdownCase{"a disabled timer does not fire", Disable, {}},
        CountdownCase{"an interval of zero never fires", ZeroInterval, {}}),
    NamedByWhat());

TEST_F(ToolkitTimer, IntervalChangedOnADisabledTimerCountsFromEnabling) {
  s.Timer1.SetInterval(200);
  h.Wait(100);
  s.Timer1.SetEnabled(true);
  h.Wait(400);
  EXPECT_EQ(log, (Log{"Timer1@300", "Timer1@500"}));
}

TEST_F(ToolkitTimer, TiesFireInOrderOfDueTimeThenOfArming) {
  // All three fall due at 600: Timer3 was armed first, then Timer1, then Timer2.
  s.Timer3.SetInterval(600);
  s.Timer3.SetEnabled(true);
  h.Wait(100);
  s.Timer1.SetEnabled(true);  // 500 ms: due at 600
  h.Wait(200);
  s.Timer2.SetInterval(300);
  s.Timer2.SetEnabled(true);  // due at 600
  h.Wait(300);
  EXPECT_EQ(log, (Log{"Timer3@600", "Timer1@600", "Timer2@600"}));
}

TEST_F(ToolkitTimer, AnEarlierDueTimeFiresFirstWhateverTheArmingOrder) {
  s.Timer1.SetInterval(700);
  s.Timer1.SetEnabled(true);
  s.Timer2.SetInterval(300);
  s.Timer2.SetEnabled(true);
  h.Wait(700);
  EXPECT_EQ(log, (Log{"Timer2@300", "Timer2@600", "Timer1@700"}));
}

TEST_F(ToolkitTimer, AChainStepEnablesTheNextWithinTheSameWaitAndTheClockStandsAtEachDueTime) {
  // A one-shot chain: each step disables itself and enables the next.
  s.Timer1.OnTimer = [&] {
    s.Record(s.Timer1);
    s.Timer1.SetEnabled(false);
    s.Timer2.SetEnabled(true);
  };
  s.Timer2.OnTimer = [&] {
    s.Record(s.Timer2);
    s.Timer2.SetEnabled(false);
  };
  s.Timer1.SetEnabled(true);
  h.Wait(1000);  // Timer2 falls due exactly at the end of the wait
  EXPECT_EQ(log, (Log{"Timer1@500", "Timer2@1000"}));
  EXPECT_EQ(h.app().Now(), 1000);
}

TEST_F(ToolkitTimer, ATimerDisabledByAnotherAtTheSameMomentDoesNotFire) {
  s.Timer1.OnTimer = [&] {
    s.Record(s.Timer1);
    s.Timer2.SetEnabled(false);
  };
  s.Timer1.SetEnabled(true);
  s.Timer2.SetEnabled(true);  // also due at 500, armed after Timer1
  h.Wait(1000);
  EXPECT_EQ(log, (Log{"Timer1@500", "Timer1@1000"}));
}

TEST_F(ToolkitTimer, ANewIntervalSetByTheTimersOwnHandlerCountsFromThatTick) {
  s.Timer1.OnTimer = [&] {
    s.Record(s.Timer1);
    s.Timer1.SetInterval(s.Timer1.Interval() == 500 ? 200 : 500);
  };
  s.Timer1.SetEnabled(true);
  h.Wait(1500);
  EXPECT_EQ(log, (Log{"Timer1@500", "Timer1@700", "Timer1@1200", "Timer1@1400"}));
}

TEST_F(ToolkitTimer, TimersFireOnAScreenThatWasNeverShown) {
  ASSERT_FALSE(s.Visible());
  s.Timer1.SetEnabled(true);
  h.Wait(500);
  EXPECT_EQ(log, (Log{"Timer1@500"}));
}

}  // namespace
