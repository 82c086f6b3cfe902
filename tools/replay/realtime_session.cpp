#include "realtime_session.h"

#include <algorithm>
#include <cstdio>

#include "shell/stored_pictures.h"
#include "toolkit/timer.h"

namespace replay {

RealtimeSession::RealtimeSession(tk::Application& app) : app_(app) {
  app_.OnTimerChange = [this](const tk::Timer& t) { audit_.Changed(t, logicalNow_); };
  app_.OnTick = [this](const tk::Timer& t, std::int64_t due, std::int64_t fired) {
    logicalNow_ = due;
    audit_.Ticked(t, due, fired, driver_->PreciseClock() - static_cast<double>(due));
  };
}

RealtimeSession::~RealtimeSession() {
  app_.OnTimerChange = nullptr;
  app_.OnTick = nullptr;
}

void RealtimeSession::OpenWindows(platform::SdlBackend& backend) {
  driver_ = std::make_unique<platform::WindowDriver>(app_, backend);
  const tarnu::StoredPicture icon = tarnu::ProgramIcon();
  driver_->SetIcon(icon.data, icon.size);
}

void RealtimeSession::BeforeCommand() {
  app_.SetNow(std::max(app_.Now(), driver_->Clock()));
  logicalNow_ = app_.Now();
}

void RealtimeSession::Wait(std::int64_t ms) {
  scriptTime_ = std::max(scriptTime_, driver_->Clock()) + ms;
  driver_->Loop(scriptTime_);
  if (app_.QuitRequested()) return;
  servedUntil_ = driver_->Clock();
  app_.RunDueTimers([this] { return driver_->Clock(); });
}

void RealtimeSession::Report(std::ostream& err) {
  // After a quit, what was due before the quitting handler's time was owed.
  audit_.Finish(app_.QuitRequested() ? logicalNow_ : servedUntil_);
  char line[256];
  std::snprintf(line, sizeof line,
                "tarnu-replay --realtime: %zu ticks in %.1f s; late p50 %.3f ms, p99 %.3f ms, max %.3f ms; "
                "lost %lld, doubled %lld, early %lld\n",
                audit_.Ticks(), driver_->PreciseClock() / 1000.0, audit_.LatePercentile(0.50),
                audit_.LatePercentile(0.99), audit_.LateMax(), static_cast<long long>(audit_.Lost()),
                static_cast<long long>(audit_.Doubled()), static_cast<long long>(audit_.Early()));
  err << line;
}

}  // namespace replay
