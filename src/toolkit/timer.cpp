/*
 * Keeps a timer's due time and its place in the application's schedule in step with its settings.
 */
#include "toolkit/timer.h"

#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace tk {

Timer::Timer(Screen& owner, std::string name, Settings s)
    : owner_(owner), name_(std::move(name)), interval_(s.interval) {
  owner_.AddTimer(this);
  // enabled_ starts out false, so a timer built enabled counts as a change here and is armed.
  SetEnabled(s.enabled);
}

Timer::~Timer() {
  if (Scheduled()) App().Unschedule(*this);
  owner_.RemoveTimer(this);
}

void Timer::Arm() {
  Application& app = App();
  due_ = app.Now() + interval_;
  armSeq_ = app.NextArmSequence();
  app.Schedule(*this);
}

void Timer::SetEnabled(bool v) {
  if (v == enabled_) return;  // an enabled timer keeps its countdown
  // Scheduled() reads enabled_ and interval_, so the timer must leave the schedule before either
  // changes and be armed after; SetInterval keeps the same order.
  if (Scheduled()) App().Unschedule(*this);
  enabled_ = v;
  if (Scheduled()) Arm();
  if (App().OnTimerChange) App().OnTimerChange(*this);
}

void Timer::SetInterval(int ms) {
  if (ms == interval_) return;  // the same value changes nothing
  if (Scheduled()) App().Unschedule(*this);
  interval_ = ms;
  if (Scheduled()) Arm();  // a new value restarts the countdown
  if (App().OnTimerChange) App().OnTimerChange(*this);
}

void Timer::Rearm() {
  Application& app = App();
  app.Unschedule(*this);
  // Due at 1000 with interval 50 and handled at 1030, it is next due at 1050.
  due_ += interval_;
  app.Schedule(*this);
}

}  // namespace tk
