// The game's time in a loop on the wall clock, with the wall clock simulated:
// a late loop hands the ticks over at their due times, so chains do not
// drift; ticks due at an input's moment come before it; a loop far behind
// slips instead of bursting; a slow handler never starves the input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit_app.h"
#include "toolkit/real_time_clock.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace {

using testing_support::ToolkitApp;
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

tk::RealTimeClock::Input InputAt(std::int64_t arrived, ChainScreen& s, const std::string& what) {
  return {arrived, [&s, what] { s.Record(what); }};
}

TEST(RealTimeClock, ALateLoopHandsTheChainOverAtItsDueTimesSoItDoesNotDrift) {
  Log onTime;
  {
    ToolkitApp h;
    ChainScreen s(onTime);
    s.Step1.SetEnabled(true);
    h.Wait(600);
  }
  Log late;
  ToolkitApp h;
  ChainScreen s(late);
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
  EXPECT_EQ(late, onTime);
  EXPECT_EQ(clock.Slip(), 0);
  EXPECT_EQ(h.app().Now(), 600);
  ASSERT_GT(late.size(), 80u);
}

TEST(RealTimeClock, InputsAndTicksAreHandedOverInOrderOfGameTime) {
  // The chain's steps fall due at 5, 12, 17, 24, 29 ...
  const struct {
    const char* what;
    std::int64_t wall;  // the turn of the loop that reads the inputs
    std::vector<std::int64_t> arrived;
    Log expected;
  } cases[] = {
      {"the ticks due before an input come first", 20, {10}, {"Step1@5", "key@10", "Step2@12", "Step1@17"}},
      {"a tick due in the input's millisecond comes first", 20, {12}, {"Step1@5", "Step2@12", "key@12", "Step1@17"}},
      {"inputs between ticks, each at its moment",
       30,
       {3, 7, 24},
       {"key@3", "Step1@5", "key@7", "Step2@12", "Step1@17", "Step2@24", "key@24", "Step1@29"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log log;
    ToolkitApp h;
    ChainScreen s(log);
    s.Step1.SetEnabled(true);
    tk::RealTimeClock clock;
    Inputs inputs;
    for (std::int64_t at : c.arrived) inputs.push_back(InputAt(at, s, "key"));
    clock.HandOver(h.app(), c.wall, inputs);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(h.app().Now(), c.wall);
  }
}

TEST(RealTimeClock, ATimerAnInputEnablesCountsFromTheInputsMoment) {
  Log log;
  ToolkitApp h;
  ChainScreen s(log);
  tk::RealTimeClock clock;
  // The loop reads the key at 140, though it arrived at 103.
  clock.HandOver(h.app(), 140, {{103, [&] {
                                   s.Step1.SetEnabled(true);
                                   s.Record("key");
                                 }}});
  EXPECT_EQ(log, (Log{"key@103", "Step1@108", "Step2@115", "Step1@120", "Step2@127", "Step1@132", "Step2@139"}));
}

TEST(RealTimeClock, AnInputNeverGoesBackInTime) {
  Log log;
  ToolkitApp h;
  ChainScreen s(log);
  s.Step1.SetEnabled(true);
  tk::RealTimeClock clock;
  clock.HandOver(h.app(), 20, {});
  // Its stamp is older than the turn the loop already made.
  clock.HandOver(h.app(), 22, {InputAt(15, s, "key")});
  EXPECT_EQ(log, (Log{"Step1@5", "Step2@12", "Step1@17", "key@20"}));
}

TEST(RealTimeClock, ALoopFarBehindSlipsInsteadOfCatchingUpInABurst) {
  Log log;
  ToolkitApp h;
  ChainScreen s(log);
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

TEST(RealTimeClock, TheBoundDecidesBetweenCatchingUpAndSlipping) {
  for (const std::int64_t behind : {tk::RealTimeClock::kMaxLagMs, tk::RealTimeClock::kMaxLagMs + 1}) {
    SCOPED_TRACE(behind);
    const bool slips = behind > tk::RealTimeClock::kMaxLagMs;
    Log onTime;
    {
      ToolkitApp h;
      ChainScreen s(onTime);
      s.Step1.SetEnabled(true);
      h.Wait(5 + behind);
    }
    Log log;
    ToolkitApp h;
    ChainScreen s(log);
    s.Step1.SetEnabled(true);  // the first step is owed at 5
    tk::RealTimeClock clock;
    clock.HandOver(h.app(), 5 + behind, {});
    EXPECT_EQ(clock.Slip(), slips ? behind : 0);
    EXPECT_EQ(log, slips ? Log{"Step1@5"} : onTime);
  }
}

TEST(RealTimeClock, ASlowHandlerSlowsTheGameButTheInputIsTakenEveryTurn) {
  Log log;
  ToolkitApp h;
  ChainScreen s(log);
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
