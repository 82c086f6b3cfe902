// A chain of one-shot timer links: each step does its work, disables its own
// timer and enables the next; a looping chain's last step enables the first
// again. The timers carry their layout names ("Timer3", "timer5misil2" ...).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace tarnu {

class TimerChain {
 public:
  enum class End { Loop, Stop };
  // Timers numbered first..last, named by `name(number)`, with the layout's
  // interval, all disabled.
  TimerChain(tk::Screen& owner, int first, int last, const std::function<std::string(int)>& name, int interval, End end);

  // The work of the step whose timer has this number; runs before the
  // chain passes on.
  std::function<void(int number)> OnStep;

  tk::Timer& Timer(int number) { return *timers_.at(static_cast<std::size_t>(number - first_)); }
  int First() const { return first_; }
  int Last() const { return first_ + static_cast<int>(timers_.size()) - 1; }
  std::vector<tk::Timer*> Timers() const;

 private:
  void Step(int number);

  int first_;
  End end_;
  std::vector<std::unique_ptr<tk::Timer>> timers_;
};

// "Timer" followed by the number.
std::string TimerName(int number);

}  // namespace tarnu
