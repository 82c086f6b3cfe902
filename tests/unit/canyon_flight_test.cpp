// The canyon flight as the player flies it: the opening, the exhaust blink,
// the crash bands of the upper wall, the lower wall and the pillar, and what
// a crash does, through tarnu-replay.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "canyon_script.h"
#include "replay_harness.h"

using canyon_test::At;
using canyon_test::Flight;
using canyon_test::kCrash;
using canyon_test::kHigh;
using canyon_test::kSafeRoute;
using canyon_test::Waypoint;
using testing_support::RunReplay;

namespace {

TEST(CanyonFlight, OpeningStartsTheBlinkTheRockTheStartersAndTheCounter) {
  auto r = RunReplay(Flight()
                         .Do("print misioncanon1.motor\nprint misioncanon1.Timer23\nprint misioncanon1.Timer39\n"
                             "print misioncanon1.Timer40\nprint misioncanon1.metros\nprint misioncanon1.Timer55\n"
                             "print misioncanon1.Timer1\nprint misioncanon1.Timer24\nprint misioncanon1.humo")
                         .Until(500)
                         .Do("print misioncanon1.humo")
                         .Until(1000)
                         .Do("print misioncanon1.humo\nprint misioncanon1.Shape6")
                         .Until(1500)
                         .Do("print misioncanon1.humo")
                         .Script());
  const std::vector<std::string> expected = {
      At(0, "misioncanon1.motor enabled=1 interval=500"),
      At(0, "misioncanon1.Timer23 enabled=1 interval=28000"),
      At(0, "misioncanon1.Timer39 enabled=1 interval=14000"),
      At(0, "misioncanon1.Timer40 enabled=1 interval=1000"),
      At(0, "misioncanon1.metros enabled=1 interval=1000"),
      At(0, "misioncanon1.Timer55 enabled=0 interval=1000"),
      At(0, "misioncanon1.Timer1 enabled=0 interval=1000"),
      At(0, "misioncanon1.Timer24 enabled=0 interval=1000"),
      At(0, "misioncanon1.humo left=0 top=55 width=57 height=332 visible=1"),
      At(500, "misioncanon1.humo left=0 top=55 width=57 height=332 visible=0"),
      At(1000, "misioncanon1.humo left=0 top=55 width=57 height=332 visible=1"),
      At(1000, "misioncanon1.Shape6 left=650 top=8 width=45 height=25 visible=1"),
      At(1500, "misioncanon1.humo left=0 top=55 width=57 height=332 visible=0"),
  };
  for (const std::string& line : expected) EXPECT_TRUE(r.Has(line)) << line;
}

// Without a key the plane stays at 200, inside the pillar's band.
TEST(CanyonFlight, UntouchedPlaneCrashesAtTheFirstPillarTestAndTheGameEnds) {
  auto r = RunReplay(Flight().Until(20000).Script());
  ASSERT_FALSE(r.Matching(kCrash).empty());
  EXPECT_EQ(r.Matching(kCrash).front(), At(12000, kCrash));
  EXPECT_TRUE(r.Has(At(12000, "play misionlineas1.MediaPlayer1 started")));
  const std::vector<std::string> end(r.lines.end() - 2, r.lines.end());
  EXPECT_EQ(end, (std::vector<std::string>{At(13500, "hide misioncanon1"), At(13500, "quit 0")}));
  EXPECT_EQ(r.exitCode, 0);
}

// The plane is moved into place before the tests of one part and the first
// crash, if any, is looked for up to `until`.
struct BandCase {
  const char* name;
  std::vector<Waypoint> route;
  int until;
  int crashAt;  // 0: no crash
};
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
class CanyonBand : public testing::TestWithParam<BandCase> {};

TEST_P(CanyonBand, CrashesOnlyInsideTheBand) {
  const BandCase& c = GetParam();
  auto r = RunReplay(Flight().Follow(c.route).Until(c.until).Script());
  const auto crashes = r.Matching(kCrash);
  if (c.crashAt == 0) {
    EXPECT_TRUE(crashes.empty()) << crashes.front();
    EXPECT_EQ(r.lines.back(), At(c.until, "end"));
  } else {
    ASSERT_FALSE(crashes.empty());
    EXPECT_EQ(crashes.front(), At(c.crashAt, kCrash));
  }
}

// Upper wall tests at 44 to 48 s, lower wall at 24 to 27 s, pillar at 12 to
// 15 s (the fourth one reaches 280).
INSTANTIATE_TEST_SUITE_P(
    Edges, CanyonBand,
    testing::Values(BandCase{"UpperWall255", {{1000, kHigh}, {42000, 255}}, 49000, 44000},
                    BandCase{"UpperWall260", {{1000, kHigh}, {42000, 260}}, 49000, 0},
                    BandCase{"LowerWall220", {{1000, kHigh}, {16000, 220}}, 28000, 0},
                    BandCase{"LowerWall225", {{1000, kHigh}, {16000, 225}}, 28000, 24000},
                    BandCase{"Pillar95", {{1000, 95}}, 16000, 0},
                    BandCase{"Pillar100", {{1000, 100}}, 16000, 12000},
                    BandCase{"Pillar275", {{1000, 275}}, 16000, 12000},
                    BandCase{"Pillar280", {{1000, 280}}, 16000, 15000},
                    BandCase{"Pillar285", {{1000, 285}}, 16000, 0},
                    // Crossing the pillar's band between two tests is no crash.
                    BandCase{"Pillar95Then285", {{1000, 95}, {13500, 285}}, 16000, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// At the fastest engine setting the pillar's four tests come 100 ms apart,
// all before the end: each one that fails repeats the explosion and the
// sound, the pillar keeps moving, and the end stays 1500 ms after the first.
TEST(CanyonFlight, EveryFailedTestRepeatsTheCrashWithoutDelayingTheEnd) {
  auto r = RunReplay(Flight().Do("key 6").Until(1000).To(275).Until(3400).Do("print misioncanon1.shapefinal").Until(6000).Script());
  EXPECT_EQ(r.Matching(kCrash), (std::vector<std::string>{At(3000, kCrash), At(3100, kCrash), At(3200, kCrash),
                                                          At(3300, kCrash)}));
  EXPECT_EQ(r.Matching("play misionlineas1.MediaPlayer1").size(), 4u);
  EXPECT_TRUE(r.Has(At(3400, "misioncanon1.shapefinal left=0 top=125 width=50 height=175 visible=1")));
  EXPECT_EQ(r.lines.back(), At(4500, "quit 0"));
}

// A crash at the upper wall stops its starter: chain 1 never runs again,
// while the lower wall's starter goes on.
TEST(CanyonFlight, UpperWallCrashStopsTheUpperWallForGood) {
  auto r = RunReplay(Flight()
                         .Follow({{1000, kHigh}, {42000, 255}})
                         .Until(44000)
                         .Do("print misioncanon1.Timer23\nprint misioncanon1.Timer39")
                         .Script());
  EXPECT_TRUE(r.Has(At(44000, kCrash)));
  EXPECT_TRUE(r.Has(At(44000, "misioncanon1.Timer23 enabled=0 interval=28000")));
  EXPECT_TRUE(r.Has(At(44000, "misioncanon1.Timer39 enabled=1 interval=14000")));
}

// At 56 s the lower wall's starter has just enabled a new run's first step
// when the pillar's last test crashes the plane: that run never starts, so
// the lower wall stays where the old run's last step leaves it.
TEST(CanyonFlight, PillarCrashCancelsTheLowerWallRunJustStarted) {
  std::vector<Waypoint> route;
  for (const Waypoint& w : kSafeRoute)
    if (w.ms < 55500) route.push_back(w);
  route.push_back({55500, 200});
  auto r = RunReplay(Flight()
                         .Follow(route)
                         .Until(56000)
                         .Do("print misioncanon1.Timer24\nprint misioncanon1.Timer23")
                         .Until(57000)
                         .Do("print misioncanon1.Shape3")
                         .Script());
  EXPECT_EQ(r.Matching(kCrash).front(), At(56000, kCrash));
  EXPECT_TRUE(r.Has(At(56000, "misioncanon1.Timer24 enabled=0 interval=1000")));
  EXPECT_TRUE(r.Has(At(56000, "misioncanon1.Timer23 enabled=1 interval=28000")));
  EXPECT_TRUE(r.Has(At(57000, "misioncanon1.Shape3 left=-50 top=256 width=29 height=209 visible=1")));
}

// The engine keys retune the blink and every chain step, never the starters
// or the counter.
TEST(CanyonFlight, FastestEngineRetunesStepsButNotStartersOrCounter) {
  auto r = RunReplay(Flight()
                         .Do("key 6\nprint misioncanon1.velocidad\nprint misioncanon1.motor1\nprint misioncanon1.Timer1\n"
                             "print misioncanon1.Timer38\nprint misioncanon1.Timer70\nprint misioncanon1.Timer23\n"
                             "print misioncanon1.Timer39\nprint misioncanon1.metros\nprint misioncanon1.Timerfin\n"
                             "print misioncanon1.Timerfinfin")
                         .Script());
  const std::vector<std::string> expected = {
      At(0, "misioncanon1.motor1 enabled=0 interval=50"),       At(0, "misioncanon1.Timer1 enabled=0 interval=100"),
      At(0, "misioncanon1.Timer38 enabled=0 interval=100"),     At(0, "misioncanon1.Timer70 enabled=0 interval=100"),
      At(0, "misioncanon1.Timer23 enabled=1 interval=28000"),   At(0, "misioncanon1.Timer39 enabled=1 interval=14000"),
      At(0, "misioncanon1.metros enabled=1 interval=1000"),     At(0, "misioncanon1.Timerfin enabled=0 interval=1500"),
      At(0, "misioncanon1.Timerfinfin enabled=0 interval=2000"),
  };
  for (const std::string& line : expected) EXPECT_TRUE(r.Has(line)) << line;
  EXPECT_NE(r.Last("misioncanon1.velocidad").find("caption=\"3500 km/h\""), std::string::npos);
}

}  // namespace
