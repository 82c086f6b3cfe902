// The replay driver's real-time mode (--realtime): the game in real windows
// on the real clock. A `wait` runs the real game loop; the other commands act
// as they do headless, at the real time they are reached. Every timer tick
// is audited (tick_audit.h) and a summary goes to stderr at the end, so the
// trace on stdout keeps its format.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "platform/sdl_backend.h"
#include "platform/window_driver.h"
#include "tick_audit.h"
#include "toolkit/application.h"

namespace replay {

class RealtimeSession {
 public:
  // Starts watching the timers: create it before the game's screens.
  explicit RealtimeSession(tk::Application& app);
  ~RealtimeSession();
  RealtimeSession(const RealtimeSession&) = delete;
  RealtimeSession& operator=(const RealtimeSession&) = delete;

  // The real windows and the real clock, from 0 now (once the screens exist).
  void OpenWindows(platform::SdlBackend& backend);
  // Before any command but `wait`: the clock stands at the real time.
  void BeforeCommand();
  // `wait MS`: runs the real loop for MS ms counted from the end of the
  // previous wait, so the loop's overshoot of a wait never adds up over a
  // long script; when the commands since then took longer than that (the
  // first windows opening, pictures loading) it counts from now, so the
  // script keeps its pace against the game's timers. Timers due exactly at
  // the end fire before the next command, as headless.
  void Wait(std::int64_t ms);
  // Audits the end of the run and writes the summary.
  void Report(std::ostream& err);

 private:
  tk::Application& app_;
  std::unique_ptr<platform::WindowDriver> driver_;
  TickAudit audit_;
  // The game's time of whatever runs now: a tick's due time or a command's time.
  std::int64_t logicalNow_ = 0;
  std::int64_t scriptTime_ = 0;
  // Every due time before this has had its chance to fire.
  std::int64_t servedUntil_ = 0;
};

}  // namespace replay
