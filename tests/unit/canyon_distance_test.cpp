// The canyon's distance counter and the end of a flight that survives:
// captions, the runs started on the way, the end notice and the quit,
// through tarnu-replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canyon_script.h"
#include "replay_harness.h"

using canyon_test::At;
using canyon_test::Flight;
using canyon_test::kCrash;
using canyon_test::kHigh;
using canyon_test::kLow;
using canyon_test::kSafeRoute;
using canyon_test::Waypoint;
using testing_support::RunReplay;

namespace {

const std::string kNotice = "notice \"Debes hacerlo a mucha más velocidad\"";

// The fastest engine setting from the opening: each upper wall passes its
// tests 1.6 to 2.0 s after its start, 0.3 s after the lower wall started
// with it, so the plane drops only for those 0.6 s.
const std::vector<Waypoint> kFastRoute = {
    {500, kHigh},   {29400, kLow},  {30100, kHigh},  {57400, kLow},   {58100, kHigh},
    {85400, kLow},  {86100, kHigh}, {113400, kLow},  {114100, kHigh},
};

TEST(CanyonDistance, WholeCanyonIsFlyableAndEndsAfterTheNotice) {
  auto r = RunReplay(Flight().Follow(kSafeRoute).Until(122500).Do("ok").Until(130000).Script());
  EXPECT_TRUE(r.Matching(kCrash).empty()) << r.Matching(kCrash).front();
  EXPECT_EQ(r.Matching("notice"), (std::vector<std::string>{At(122000, kNotice)}));
  const std::vector<std::string> end(r.lines.end() - 3, r.lines.end());
  EXPECT_EQ(end, (std::vector<std::string>{At(122500, "ok"), At(124000, "hide misioncanon1"), At(124000, "quit 0")}));
  EXPECT_EQ(r.exitCode, 0);
}

TEST(CanyonDistance, FastestEngineReachesTheSameNoticeAtTheSameTime) {
  auto r = RunReplay(Flight().Do("key 6").Follow(kFastRoute).Until(122500).Do("ok").Until(130000).Script());
  EXPECT_TRUE(r.Matching(kCrash).empty()) << r.Matching(kCrash).front();
  EXPECT_EQ(r.Matching("notice"), (std::vector<std::string>{At(122000, kNotice)}));
  EXPECT_EQ(r.lines.back(), At(124000, "quit 0"));
}

// The timers go on under a notice: one left open is joined by another every
// 2000 ms, and the game ends 1500 ms after the first one closed.
TEST(CanyonDistance, NoticeLeftOpenIsJoinedByAnotherEveryTwoSeconds) {
  auto r = RunReplay(Flight().Follow(kSafeRoute).Until(126200).Do("ok").Until(130000).Script());
  EXPECT_EQ(r.Matching("notice"),
            (std::vector<std::string>{At(122000, kNotice), At(124000, kNotice), At(126000, kNotice)}));
  const std::vector<std::string> end(r.lines.end() - 3, r.lines.end());
  EXPECT_EQ(end, (std::vector<std::string>{At(126200, "ok"), At(127700, "hide misioncanon1"), At(127700, "quit 0")}));
}

// What the display reads at a time after the opening: between the listed
// distances it keeps the last caption; the distances that start runs of the
// canyon parts do not change it.
struct Reading {
  int ms;
  const char* caption;
  const char* color;
};
const Reading kReadings[] = {
    {999, "120 000", "#000000"},    {1000, "119 000", "#000000"},  {5000, "115 000", "#000000"},
    {9999, "115 000", "#000000"},   {10000, "110 000", "#000000"}, {43000, " 80 000", "#000000"},
    {66000, " 55 000", "#000000"},  {77000, " 45 000", "#000000"}, {95000, " 25 000", "#000000"},
    {99999, " 25 000", "#000000"},  {115000, "  5 000", "#000000"}, {119999, "  1 000", "#000000"},
    {120000, "   000", "#ff0000"},  {121000, "   000", "#ff0000"},
};

TEST(CanyonDistance, DisplayKeepsTheLastCaptionAndTurnsRedAtZero) {
  Flight flight;
  std::size_t next = 0;
  for (const Waypoint& w : kSafeRoute) {
    for (; next < std::size(kReadings) && kReadings[next].ms < w.ms; ++next)
      flight.Until(kReadings[next].ms).Do("print misioncanon1.Label1");
    flight.Until(w.ms).To(w.position);
  }
  for (; next < std::size(kReadings); ++next) flight.Until(kReadings[next].ms).Do("print misioncanon1.Label1");
  auto r = RunReplay(flight.Do("print CanyonDistance").Script());
  for (const Reading& reading : kReadings) {
    const std::string line = At(reading.ms, std::string("misioncanon1.Label1 left=552 top=378 "));
    bool found = false;
    for (const std::string& l : r.Matching(line))
      found = found || l.find(std::string("caption=\"") + reading.caption + "\" color=" + reading.color) != std::string::npos;
    EXPECT_TRUE(found) << reading.ms << " ms: " << r.Last(line);
  }
  EXPECT_TRUE(r.Has(At(121000, "CanyonDistance=-1000")));
}

// Where each run of the pillar (at 118000, 77000, 54000 and 22000 m) and of
// the rock (at the opening and at 43000 m) shows its first step.
struct RunStart {
  int ms;
  const char* shape;
  int leftBefore;  // where the previous run left it
};
const RunStart kRunStarts[] = {
    {3000, "shapefinal", 650},  {44000, "shapefinal", -100}, {67000, "shapefinal", -100},
    {99000, "shapefinal", -100}, {1000, "Shape6", 650},       {78000, "Shape6", -50},
};

TEST(CanyonDistance, CounterStartsThePillarAndTheRockAtTheirDistances) {
  for (const RunStart& start : kRunStarts) {
    std::vector<Waypoint> route;
    for (const Waypoint& w : kSafeRoute)
      if (w.ms < start.ms - 1) route.push_back(w);
    const std::string print = std::string("print misioncanon1.") + start.shape;
    auto r = RunReplay(Flight().Follow(route).Until(start.ms - 1).Do(print).Until(start.ms).Do(print).Script());
    const std::string before = At(start.ms - 1, std::string("misioncanon1.") + start.shape + " left=" +
                                                    std::to_string(start.leftBefore) + " ");
    const std::string after = At(start.ms, std::string("misioncanon1.") + start.shape + " left=650 ");
    EXPECT_EQ(r.Matching(before).size(), 1u) << before;
    EXPECT_EQ(r.Matching(after).size(), 1u) << after;
  }
}

}  // namespace
