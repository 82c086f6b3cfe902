// How well the real loop kept the timers' appointments. Each tick is
// measured against its due time (how late it fired), and the ticks are
// counted against the due times that each timer's interval implies between
// its changes: from the moment a timer is enabled or given a new interval,
// it owes one tick at every multiple of its interval after that moment,
// until it is disabled or retuned. A owed due time that passes without its
// tick is lost; a tick for a due time already served, or for none owed, is
// doubled; a tick before its due time is early.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace tk {
class Timer;
}

namespace replay {

class TickAudit {
 public:
  // After a timer's countdown started, restarted or stopped. `logicalNow` is
  // the game's time of the change: the due time of the tick whose handler
  // made it, or the time of the input. Due times before it were owed.
  void Changed(const tk::Timer& t, std::int64_t logicalNow);
  // A tick of `t` for the due time `due`, fired at `fired` (the application
  // clock) and `lateMs` after its due time by a precise clock.
  void Ticked(const tk::Timer& t, std::int64_t due, std::int64_t fired, double lateMs);
  // The run is over: every due time before `servedUntil` should have fired.
  void Finish(std::int64_t servedUntil);

  std::size_t Ticks() const { return late_.size(); }
  // The lateness below which this share (0..1) of the ticks fired, in ms.
  double LatePercentile(double share);
  double LateMax();
  std::int64_t Lost() const { return lost_; }
  std::int64_t Doubled() const { return doubled_; }
  std::int64_t Early() const { return early_; }

 private:
  // The due times a timer owes: next, next + interval, ...
  struct Owed {
    std::int64_t next = 0;
    int interval = 0;
  };
  // Owed due times before `until` that passed without their tick.
  void CountMissed(const Owed& owed, std::int64_t until);
  void Sort();

  std::map<const tk::Timer*, Owed> owed_;
  std::vector<double> late_;
  bool sorted_ = true;
  std::int64_t lost_ = 0;
  std::int64_t doubled_ = 0;
  std::int64_t early_ = 0;
};

}  // namespace replay
