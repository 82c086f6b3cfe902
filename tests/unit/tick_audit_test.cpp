// The replay driver's audit of the real loop's timer ticks: every tick is
// counted against the due times that its timer's interval implies between
// the timer's changes. On the virtual clock nothing is ever lost, doubled or
// early; a tick that never came, one served twice and one before its time
// are each found.
#include <gtest/gtest.h>

#include "headless_app.h"
#include "tick_audit.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace {

using testing_support::HeadlessApp;

class AuditScreen : public tk::Screen {
 public:
  AuditScreen() : tk::Screen("Reloj", {"Reloj", {0, 0, 100, 100}}) {}
  tk::Timer Timer1{*this, "Timer1", {100, false}};
  tk::Timer Timer2{*this, "Timer2", {30, false}};
};

// The audit fed by the application's own observers, as --realtime feeds it.
struct Audited {
  Audited() {
    h.app().OnTimerChange = [this](const tk::Timer& t) { audit.Changed(t, h.app().Now()); };
    h.app().OnTick = [this](const tk::Timer& t, std::int64_t due) { audit.Ticked(t, due, h.app().Now(), 0.0); };
  }
  HeadlessApp h;
  AuditScreen s;
  replay::TickAudit audit;
};

TEST(TickAudit, TheVirtualClockKeepsEveryAppointment) {
  Audited a;
  // A two-step chain that loops, a retune half-way through a countdown, a
  // pause and a second start.
  a.s.Timer1.OnTimer = [&] {
    a.s.Timer1.SetEnabled(false);
    a.s.Timer2.SetEnabled(true);
  };
  a.s.Timer2.OnTimer = [&] {
    a.s.Timer2.SetEnabled(false);
    a.s.Timer1.SetEnabled(true);
  };
  a.s.Timer1.SetEnabled(true);
  a.h.Wait(1000);
  a.s.Timer1.SetInterval(70);
  a.s.Timer2.SetInterval(20);
  a.h.Wait(1000);
  a.s.Timer1.SetEnabled(false);
  a.s.Timer2.SetEnabled(false);
  a.h.Wait(500);
  a.s.Timer2.SetEnabled(true);
  a.h.Wait(95);
  a.audit.Finish(a.h.app().Now());
  EXPECT_GT(a.audit.Ticks(), 20u);
  EXPECT_EQ(a.audit.Lost(), 0);
  EXPECT_EQ(a.audit.Doubled(), 0);
  EXPECT_EQ(a.audit.Early(), 0);
  EXPECT_EQ(a.audit.LateMax(), 0.0);
}

// Ticks handed to the audit by hand, as a faulty loop would fire them: a
// timer enabled at 0 with 100 ms owes ticks at 100, 200, 300 ...
TEST(TickAudit, FindsTicksLostDoubledOrEarly) {
  const struct {
    const char* what;
    std::vector<std::pair<std::int64_t, std::int64_t>> ticks;  // due, fired
    std::int64_t disabledAt;  // -1: still running at the end, 400
    std::int64_t lost, doubled, early;
  } cases[] = {
      {"every tick", {{100, 100}, {200, 203}, {300, 300}}, -1, 0, 0, 0},
      {"one skipped", {{100, 100}, {300, 300}}, -1, 1, 0, 0},
      {"one twice", {{100, 100}, {200, 200}, {200, 201}, {300, 300}}, -1, 0, 1, 0},
      {"one early", {{100, 99}, {200, 200}, {300, 300}}, -1, 0, 0, 1},
      {"the last owed when the run ends", {{100, 100}, {200, 200}}, -1, 1, 0, 0},
      {"owed when disabled", {{100, 100}}, 250, 1, 0, 0},
      {"disabled before it was owed", {{100, 100}, {200, 200}}, 250, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessApp h;
    AuditScreen s;
    replay::TickAudit audit;
    s.Timer1.SetEnabled(true);
    audit.Changed(s.Timer1, 0);
    for (auto [due, fired] : c.ticks) audit.Ticked(s.Timer1, due, fired, static_cast<double>(fired - due));
    if (c.disabledAt >= 0) {
      s.Timer1.SetEnabled(false);
      audit.Changed(s.Timer1, c.disabledAt);
    }
    audit.Finish(400);
    EXPECT_EQ(audit.Lost(), c.lost);
    EXPECT_EQ(audit.Doubled(), c.doubled);
    EXPECT_EQ(audit.Early(), c.early);
  }
}

TEST(TickAudit, LatenessPercentilesByNearestRank) {
  HeadlessApp h;
  AuditScreen s;
  replay::TickAudit audit;
  s.Timer2.SetEnabled(true);
  audit.Changed(s.Timer2, 0);
  for (int i = 1; i <= 100; ++i) audit.Ticked(s.Timer2, 30 * i, 30 * i, i <= 98 ? 0.1 : 5.0 * i);
  EXPECT_DOUBLE_EQ(audit.LatePercentile(0.50), 0.1);
  EXPECT_DOUBLE_EQ(audit.LatePercentile(0.98), 0.1);
  EXPECT_DOUBLE_EQ(audit.LatePercentile(0.99), 495.0);
  EXPECT_DOUBLE_EQ(audit.LateMax(), 500.0);
}

}  // namespace
