// A window timer: fires every Interval ms while enabled, first Interval ms
// after it was enabled. Enabling an enabled timer keeps its countdown; a new
// Interval restarts the countdown of an enabled timer; the same value
// changes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tk {

class Screen;

class Timer {
 public:
  struct Settings {
    int interval = 1000;
    bool enabled = true;
  };
  Timer(Screen& owner, std::string name, Settings s);
  Timer(Screen& owner, std::string name) : Timer(owner, std::move(name), Settings{}) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  Screen& Owner() { return owner_; }
  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }
  void SetEnabled(bool v);
  void SetInterval(int ms);

  std::function<void()> OnTimer;

  // Scheduling, kept by the application.
  std::int64_t DueAt() const { return due_; }
  std::uint64_t ArmSequence() const { return armSeq_; }
  bool Scheduled() const { return enabled_ && interval_ > 0; }
  // Called by the application just before the tick's handler runs: the
  // next period counts from this tick's due time, however late the loop
  // handed it over, so a timer never drifts.
  void Rearm();

 private:
  void Arm();

  Screen& owner_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  std::int64_t due_ = 0;
  std::uint64_t armSeq_ = 0;
  std::size_t scheduleAt_ = 0;  // its place in the application's schedule while scheduled

  friend class Application;
};

}  // namespace tk
