// The game's time in a loop on the wall clock, with the wall clock simulated:
// a late loop hands the ticks over at their due times, so chains do not
// drift; ticks due at an input's moment come before it; a loop far behind
// slips instead of bursting; a slow handler never starves the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_test.h"
#include "toolkit/real_time_clock.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace {

using testing_support::NamedByWhat;
using testing_support::ScreenTest;
using Log = std::vector<std::string>;
using Inputs = std::vector<tk::RealTimeClock::Input>;

// A hidden screen whose two timers make a looping chain, as the flight
// screens do: each step disables itself and enables the next.
class ChainScreen : public tk::Screen {
 public:
  explicit ChainScreen(Log& log) : tk::Screen("Cadena", {"Cadena", {0, 0, 100, 100}}), log_(log) {
    Step1.OnTimer = [this] { Pass(Step1, Step2); };
    Step2.OnTimer = [this] { Pass(Step2, Step1); };
  }
  void Record(const std::string& what) { log_.push_back(what + "@" + std::to_string(tk::App().Now())); }
  tk::Timer Step1{*this, "Step1", {5, false}};
  tk::Timer Step2{*this, "Step2", {7, false}};

 private:
  void Pass(tk::Timer& from, tk::Timer& to) {
    Record(from.Name());
    from.SetEnabled(false);
    to.SetEnabled(true);
  }
  Log& log_;
};

class RealTimeClock : public ScreenTest<ChainScreen> {};

// The chain's steps at their due times up to `end`, as a loop that is never
// late sees them: Step1 5 ms after Step2, Step2 7 ms after Step1.
Log OnTime(std::int64_t end) {
  Log steps;
  for (std::int64_t at = 5; at <= end; at += 12) {
    steps.push_back("Step1@" + std::to_string(at));
    if (at + 7 <= end) steps.push_back("Step2@" + std::to_string(at + 7));
  }
  return steps;
}

tk::RealTimeClock::Input InputAt(std::int64_t arrived, ChainScreen& s, const std::string& what) {
  return {arrived, [&s, what] { s.Record(what); }};
}

TEST_F(RealTimeClock, ALateLoopHandsTheChainOverAtItsDueTimesSoItDoesNotDrift) {
  s.Step1.SetEnabled(true);
  tk::RealTimeClock clock;
  // Turns of the loop that come at uneven moments, some of them well after
  // several steps fell due (all within the catch-up bound).
  const std::int64_t lateness[] = {0, 3, 11, 1, 37, 0, 64, 2, 19, 90, 5};
  std::int64_t wall = 0;
  for (int turn = 0; wall < 600; ++turn) {
    wall = std::min<std::int64_t>(600, wall + 6 + lateness[turn % std::size(lateness)]);
    clock.HandOver(h.app(), wall, {});
  }
  EXPECT_EQ(log, OnTime(600));
  EXPECT_EQ(clock.Slip(), 0);
  EXPECT_EQ(h.app().Now(), 600);
  ASSERT_GT(log.size(), 80u);
}

// The chain's steps fall due at 5, 12, 17, 24, 29 ...
struct OrderCase {
  const char* what;
  std::int64_t wall;  // the turn of the loop that reads the inputs
  std::vector<std::int64_t> arrived;
  Log expected;
};

class RealTimeClockOrder : public ScreenTest<ChainScreen, ::testing::TestWithParam<OrderCase>> {};

TEST_P(RealTimeClockOrder, InputsAndTicksAreHandedOverInOrderOfGameTime) {
  const OrderCase& c = GetParam();
  s.Step1.SetEnabled(true);
  tk::RealTimeClock clock;
  Inputs inputs;
  for (std::int64_t at : c.arrived) inputs.push_back(InputAt(at, s, "key"));
  clock.HandOver(h.app(), c.wall, inputs);
  EXPECT_EQ(log, c.expected);
  EXPECT_EQ(h.app().Now(), c.wall);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, RealTimeClockOrder,
    ::testing::Values(
        OrderCase{"the ticks due before an input come first", 20, {10}, {"Step1@5", "key@10", "Step2@12", "Step1@17"}},
        OrderCase{"a tick due in the input's millisecond comes first", 20, {12},
                  {"Step1@5", "Step2@12", "key@12", "Step1@17"}},
        OrderCase{"inputs between ticks, each at its moment", 30, {3, 7, 24},
                  {"key@3", "Step1@5", "key@7", "Step2@12", "Step1@17", "Step2@24", "key@24", "Step1@29"}}),
    NamedByWhat());

TEST_F(RealTimeClock, ATimerAnInputEnablesCountsFromTheInputsMoment) {
  tk::RealTimeClock clock;
  // The loop reads the key at 140, though it arrived at 103.
  clock.HandOver(h.app(), 140, {{103, [&] {
                                   s.Step1.SetEnabled(true);
                                   s.Record("key");
                                 }}});
  EXPECT_EQ(log, (Log{"key@103", "Step1@108", "Step2@115", "Step1@120", "Step2@127", "Step1@132", "Step2@139"}));
}

TEST_F(RealTimeClock, AnInputNeverGoesBackInTime) {
  s.Step1.SetEnabled(true);
  tk::RealTimeClock clock;
  clock.HandOver(h.app(), 20, {});
  // Its stamp is older than the turn the loop already made.
  clock.HandOver(h.app(), 22, {InputAt(15, s, "key")});
  EXPECT_EQ(log, (Log{"Step1@5", "Step2@12", "Step1@17", "key@20"}));
}

TEST_F(RealTimeClock, ALoopFarBehindSlipsInsteadOfCatchingUpInABurst) {
  s.Step1.SetEnabled(true);
  tk::RealTimeClock clock;
  clock.HandOver(h.app(), 6, {});
  ASSERT_EQ(log, (Log{"Step1@5"}));
  // The machine stood still for ten seconds: the game goes on from the step
  // it owed (due at 12), one step, not a thousand.
  clock.HandOver(h.app(), 10'006, {});
  EXPECT_EQ(log, (Log{"Step1@5", "Step2@12"}));
  EXPECT_EQ(clock.Slip(), 10'006 - 12);
  EXPECT_EQ(clock.GameTime(10'006), 12);
  EXPECT_EQ(clock.WallTime(17), 10'011);
  // Then it follows the wall clock again, from where it was.
  clock.HandOver(h.app(), 10'020, {InputAt(10'013, s, "key")});
  EXPECT_EQ(log, (Log{"Step1@5", "Step2@12", "Step1@17", "key@19", "Step2@24"}));
}

// How far behind the loop is, at the bound or one millisecond beyond it.
class RealTimeClockBound : public ScreenTest<ChainScreen, ::testing::TestWithParam<std::int64_t>> {};

TEST_P(RealTimeClockBound, DecidesBetweenCatchingUpAndSlipping) {
  const std::int64_t behind = GetParam();
  const bool slips = behind > tk::RealTimeClock::kMaxLagMs;
  s.Step1.SetEnabled(true);  // the first step is owed at 5
  tk::RealTimeClock clock;
  clock.HandOver(h.app(), 5 + behind, {});
  EXPECT_EQ(clock.Slip(), slips ? behind : 0);
  EXPECT_EQ(log, slips ? Log{"Step1@5"} : OnTime(5 + behind));
}

INSTANTIATE_TEST_SUITE_P(Lag, RealTimeClockBound,
                         ::testing::Values(tk::RealTimeClock::kMaxLagMs, tk::RealTimeClock::kMaxLagMs + 1));

TEST_F(RealTimeClock, ASlowHandlerSlowsTheGameButTheInputIsTakenEveryTurn) {
  std::int64_t wall = 0;
  s.Step1.OnTimer = [&] {
    s.Record("Step1");
    wall += 250;  // each tick takes longer than the catch-up bound
  };
  s.Step1.SetEnabled(true);
  tk::RealTimeClock clock;
  for (int turn = 0; turn < 3; ++turn) {
    wall += 5;
    const std::int64_t now = wall;
    clock.HandOver(h.app(), now, {InputAt(now, s, "key")});
  }
  EXPECT_EQ(log, (Log{"Step1@5", "key@5", "Step1@10", "key@10", "Step1@15", "key@15"}));
}

}  // namespace
