// The game's time in a loop that runs on the wall clock (the real windows,
// the browser, the replay driver's --realtime).
//
// The game's time is the time of the event being handled: a tick runs at its
// due time, an input at the moment it arrived. The wall clock only decides
// when the loop hands the next events over, and they are handed over in
// order of game time however late the loop comes: the ticks due up to an
// input first (those due in the same millisecond too), then the input. So a
// chain of timers never drifts by the loop's lateness, and a game played on
// the wall clock is the game its script replays on the virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace tk {

class Application;

class RealTimeClock {
 public:
  // How far the game may fall behind the wall clock and still catch up.
  // A loop that comes back later than this (a stalled machine or window
  // system) does not hand over the missed time as a burst of ticks: the
  // game's time slips, the stall is cut out of it, and the game goes on
  // from the first event it owed, as if the stall had not been. Longer than
  // any hiccup of a working loop (a slow frame takes tens of milliseconds),
  // short enough that the scenery never visibly leaps.
  static constexpr std::int64_t kMaxLagMs = 100;
  static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max() / 4;

  // Something the loop read from the window system: when it arrived (wall
  // clock, ms) and how to hand it to the game.
  struct Input {
    std::int64_t arrived = 0;
    std::function<void()> handle;
  };

  // One turn of the loop at wall time `wall`: hands over, in order of game
  // time, each input (in the order they came) and every tick due up to the
  // game time of `wall`, but none beyond `limit` (game time). Stops on a
  // quit request; the inputs not handed over by then are dropped.
  void HandOver(Application& app, std::int64_t wall, const std::vector<Input>& inputs, std::int64_t limit = kForever);

  // The game time of a wall time, and back.
  std::int64_t GameTime(std::int64_t wall) const { return wall - slip_; }
  std::int64_t WallTime(std::int64_t game) const { return game + slip_; }
  // How much wall time has been cut out of the game's time so far.
  std::int64_t Slip() const { return slip_; }

 private:
  std::int64_t slip_ = 0;
};

}  // namespace tk
