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
#include "platform/virtual_pad.h"
#include "platform/window_driver.h"
#include "replay_script.h"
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
  // `wait MS`: runs the real loop until the game's time has moved on by MS
  // ms; the commands in between act at the game time the script gives them,
  // as headless, so the game is the same as on the virtual clock and only
  // its pace is real. Timers due exactly at the end fire before the next
  // command, as headless.
  void Wait(std::int64_t ms);
  // `pad ...`: on SDL's virtual pad, whose events the real loop takes at
  // the next wait as a real pad's. False with the reason when SDL has no
  // virtual pad to give or it is not plugged in.
  bool Pad(const Command& c, std::string& error);
  // Audits the end of the run and writes the summary.
  void Report(std::ostream& err);

 private:
  tk::Application& app_;
  std::unique_ptr<platform::WindowDriver> driver_;
  TickAudit audit_;
  platform::VirtualPad pad_;
};

}  // namespace replay
