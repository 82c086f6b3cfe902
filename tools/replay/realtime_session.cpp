/*
 * Plays a script's waits and pad lines against real windows, while two hooks on the application
 * feed timer changes and ticks to one audit. The constructor sets the hooks. OpenWindows then
 * makes the window driver that Wait, Report and the tick hook all use, so it must come before
 * them. Pad works on the virtual pad alone, and Report closes the audit before it prints the
 * figures.
 */
#include "realtime_session.h"

#include <cstdio>

#include "shell/stored_pictures.h"
#include "toolkit/timer.h"

namespace replay {

RealtimeSession::RealtimeSession(tk::Application& app) : app_(app) {
  app_.OnTimerChange = [this](const tk::Timer& t) { audit_.Changed(t, app_.Now()); };
  app_.OnTick = [this](const tk::Timer& t, std::int64_t due) {
    // How late against the wall time the due time stood for.
    const tk::RealTimeClock& clock = driver_->GameClock();
    // If the due time stood for wall time 1200 and the precise clock reads 1203.5, the tick is 3.5
    // ms late.
    audit_.Ticked(t, due, clock.GameTime(driver_->Clock()),
                  driver_->PreciseClock() - static_cast<double>(clock.WallTime(due)));
  };
}

RealtimeSession::~RealtimeSession() {
  // Both hooks hold this, and the application lives on after the session, so they must go before
  // audit_ and driver_ do.
  app_.OnTimerChange = nullptr;
  app_.OnTick = nullptr;
}

void RealtimeSession::OpenWindows(platform::SdlBackend& backend) {
  driver_ = std::make_unique<platform::WindowDriver>(app_, backend);
  const tarnu::StoredPicture icon = tarnu::ProgramIcon();
  driver_->SetIcon(icon.data, icon.size);
}

// The end is counted from the game's own time: at 500, a wait of 200 loops until 700.
void RealtimeSession::Wait(std::int64_t ms) { driver_->Loop(app_.Now() + ms); }

bool RealtimeSession::Pad(const Command& c, std::string& error) {
  if (c.padAction == PadAction::Plug) return pad_.Plug(error);
  if (c.padAction == PadAction::Unplug) {
    pad_.Unplug();
    return true;
  }
  if (!pad_.Plugged()) {
    error = "no pad is plugged in (pad plug)";
    return false;
  }
  switch (c.padAction) {
    case PadAction::Down: pad_.Set(c.padButton, true); break;
    case PadAction::Up: pad_.Set(c.padButton, false); break;
    case PadAction::Press:
      // SDL sees the pad between the two, or it would see no press at all.
      pad_.Set(c.padButton, true);
      pad_.Update();
      pad_.Set(c.padButton, false);
      break;
    case PadAction::Axis: pad_.Set(c.padAxis, static_cast<int>(c.number)); break;
    default: break;
  }
  pad_.Update();
  return true;
}

void RealtimeSession::Report(std::ostream& err) {
  // Every due time before the game's time was owed (after a quit: before
  // the quitting handler's time).
  audit_.Finish(app_.Now());
  char line[320];
  std::snprintf(line, sizeof line,
                "tarnu-replay --realtime: %zu ticks in %.1f s (slipped %lld ms); late p50 %.3f ms, p99 %.3f ms, "
                "max %.3f ms; lost %lld, doubled %lld, early %lld\n",
                audit_.Ticks(), driver_->PreciseClock() / 1000.0,
                static_cast<long long>(driver_->GameClock().Slip()), audit_.LatePercentile(0.50),
                audit_.LatePercentile(0.99), audit_.LateMax(), static_cast<long long>(audit_.Lost()),
                static_cast<long long>(audit_.Doubled()), static_cast<long long>(audit_.Early()));
  err << line;
}

}  // namespace replay
