#include "toolkit/real_time_clock.h"

#include <algorithm>

#include "toolkit/application.h"

namespace tk {

void RealTimeClock::HandOver(Application& app, std::int64_t wall, const std::vector<Input>& inputs,
                             std::int64_t limit) {
  // The first event the game owes: the next tick, or the first input.
  std::int64_t owed = kForever;
  app.NextDue(owed);
  if (!inputs.empty()) owed = std::min(owed, GameTime(inputs.front().arrived));
  owed = std::max(owed, app.Now());
  // The one place where the game's time leaves the wall clock: too far
  // behind, it slips to the first event owed.
  if (GameTime(wall) - owed > kMaxLagMs) slip_ += GameTime(wall) - owed;

  // Only what is due now: whatever falls due while these handlers run waits
  // for the next turn, so slow handlers never starve the input.
  const std::int64_t until = std::min(GameTime(wall), limit);
  for (const Input& input : inputs) {
    // Never back in time, never ahead of the loop.
    const std::int64_t at = std::clamp(GameTime(input.arrived), app.Now(), std::max(app.Now(), until));
    app.RunTimersUntil(at);
    if (app.QuitRequested()) return;
    input.handle();
    if (app.QuitRequested()) return;
  }
  app.RunTimersUntil(until);
}

}  // namespace tk
