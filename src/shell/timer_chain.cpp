/*
 * Runs numbered steps one after another, each tick handing on to the next link; no link starts
 * enabled, so the caller must enable one.
 */
#include "shell/timer_chain.h"

namespace tarnu {

std::string TimerName(int number) { return "Timer" + std::to_string(number); }

TimerChain::TimerChain(tk::Screen& owner, int first, int last, const std::function<std::string(int)>& name,
                       int interval, End end)
    : first_(first), end_(end) {
  for (int n = first; n <= last; ++n) {
    timers_.push_back(std::make_unique<tk::Timer>(owner, name(n), tk::Timer::Settings{interval, false}));
    // The handler keeps this pointer, so the chain must not be moved while its timers live.
    timers_.back()->OnTimer = [this, n] { Step(n); };
  }
}

std::vector<tk::Timer*> TimerChain::Timers() const {
  std::vector<tk::Timer*> out;
  for (const auto& t : timers_) out.push_back(t.get());
  return out;
}

void TimerChain::Step(int number) {
  if (OnStep) OnStep(number);
  // Skipped if OnStep throws, so the chain does not advance.
  Timer(number).SetEnabled(false);
  if (number < Last())
    Timer(number + 1).SetEnabled(true);
  else if (end_ == End::Loop)
    Timer(first_).SetEnabled(true);
}

}  // namespace tarnu
