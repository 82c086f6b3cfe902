/*
 * Keeps one series of owed due times per timer, keyed by address, and adds skipped ones to the
 * lost count when a tick, a change or the end of the run passes them. Changes and ticks must be
 * reported in order, since each is judged against the series then open. Lateness is sorted only
 * when queried.
 */
#include "tick_audit.h"

#include <algorithm>
#include <cmath>

#include "toolkit/timer.h"

namespace replay {

void TickAudit::CountMissed(const Owed& owed, std::int64_t until) {
  // `until` itself is excluded: next 100, interval 50, until 200 gives 99 / 50 + 1 = 2 (100 and
  // 150).
  if (owed.next < until) lost_ += (until - 1 - owed.next) / owed.interval + 1;
}

void TickAudit::Changed(const tk::Timer& t, std::int64_t logicalNow) {
  if (auto it = owed_.find(&t); it != owed_.end()) {
    CountMissed(it->second, logicalNow);
    owed_.erase(it);
  }
  if (t.Scheduled()) owed_[&t] = {t.DueAt(), t.Interval()};
}

void TickAudit::Ticked(const tk::Timer& t, std::int64_t due, std::int64_t fired, double lateMs) {
  late_.push_back(lateMs);
  sorted_ = false;
  if (fired < due) ++early_;
  auto it = owed_.find(&t);
  if (it == owed_.end() || due < it->second.next) {
    // Its lateness still counts as a sample, but the series does not advance.
    ++doubled_;
    return;
  }
  Owed& owed = it->second;
  CountMissed(owed, due);
  owed.next = due + owed.interval;
}

void TickAudit::Finish(std::int64_t servedUntil) {
  for (const auto& [timer, owed] : owed_) CountMissed(owed, servedUntil);
  owed_.clear();
}

void TickAudit::Sort() {
  if (!sorted_) std::sort(late_.begin(), late_.end());
  sorted_ = true;
}

double TickAudit::LatePercentile(double share) {
  if (late_.empty()) return 0;
  Sort();
  // Nearest rank: the smallest value with at least `share` of the ticks at or below it.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(late_.size())));
  // A share of 0 gives rank 0, which the clamp lifts to 1 so the index cannot wrap.
  return late_[std::clamp<std::size_t>(rank, 1, late_.size()) - 1];
}

double TickAudit::LateMax() {
  if (late_.empty()) return 0;
  Sort();
  return late_.back();
}

}  // namespace replay
