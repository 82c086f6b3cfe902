// Soak: each flight screen flown for a long stretch of virtual time by a
// seeded random stream of keys, clicks, double clicks and presses of OK.
// Whenever the game ends through one of its own ways out (a crash, the
// score notice, "s"), the next flight starts as a fresh program would, in
// the same process, until the flight screen has been flown for the whole
// stretch. Throughout: no crash, the plane positions and the plane picture
// within their bounds and on multiples of 5, and the resident memory flat.
//
// The default run flies 10 virtual minutes per screen. The long run:
//   TARNU_SOAK_MINUTES=480 build/tests/tarnu_tests --gtest_filter='FlightSoak*'
// (from build/runtime; see tests/README.md).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "child_limits.h"
#include "flight/flight_controls.h"
#include "game_in_folder.h"
#include "missions/canyon_briefing.h"
#include "missions/canyon_flight.h"
#include "missions/lines_briefing.h"
#include "missions/lines_flight.h"
#include "missions/mission_selection.h"
#include "training/training_briefing.h"

namespace {

struct FlightScreen {
  const char* name;
  // The way from the menu: a double click, then single clicks (screen.control).
  std::vector<const char*> way;
  const char* plane;  // the plane picture on the flight screen
  std::int32_t* planeTop;
  std::int32_t bottom;
};
void PrintTo(const FlightScreen& f, std::ostream* os) { *os << f.name; }

// Every global of the game, as a fresh program start leaves it. The lanes'
// random stream starts where the soak's stream says, so that flights differ.
void StartGlobalsAfresh(std::uint32_t laneSeed) {
  tarnu::TrainingPlaneChoice = 0;
  tarnu::TrainingPlaneTop = tarnu::LinesPlaneTop = tarnu::CanyonPlaneTop = 200;
  tarnu::LinesLane = 0;
  tarnu::MissionChoice = 0;
  tarnu::LinesPlaneChoice = tarnu::CanyonPlaneChoice = 0;
  tarnu::LinesMissile1Lane = tarnu::LinesMissile2Lane = 0;
  tarnu::LaneRandomSeed = laneSeed;
  tarnu::LinesDistance = tarnu::CanyonDistance = 120000;
  tarnu::LinesScore = 0;
}

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

std::int64_t SoakMs() {
  const char* minutes = std::getenv("TARNU_SOAK_MINUTES");
  return (minutes != nullptr ? std::atoll(minutes) : 10) * 60 * 1000;
}

// The characters a player might type in flight: the flight keys, their
// capitals, other digits and letters, a blank and an accented letter. Not
// "s": it would end every flight within seconds (the input storm and the
// flight tests try it).
// A number from 0 to n - 1 from the stream.
std::uint32_t Draw(std::mt19937& random, std::uint32_t n) { return static_cast<std::uint32_t>(random() % n); }

const std::u32string kKeys = U"aaaazzzz123456bbAZBS70xq ñ";

class FlightSoak : public ::testing::TestWithParam<FlightScreen> {
 protected:
  tk::Control& Named(const std::string& dotted) {
    const std::size_t dot = dotted.find('.');
    tk::Screen* s = tk::App().FindScreen(dotted.substr(0, dot));
    tk::Control* c = s != nullptr ? s->FindControl(dotted.substr(dot + 1)) : nullptr;
    if (c == nullptr) throw std::runtime_error("no control " + dotted);
    return *c;
  }

  void CheckPlane(const FlightScreen& f, tk::Control& picture) {
    const std::int32_t p = *f.planeTop;
    ASSERT_TRUE(p >= 50 && p <= f.bottom && p % 5 == 0) << "plane position " << p;
    const int top = picture.Top();
    ASSERT_TRUE(top >= 50 && top <= f.bottom && top % 5 == 0) << "plane picture at " << top;
    ASSERT_TRUE(tarnu::LinesLane >= 0 && tarnu::LinesLane <= 5) << "lane " << tarnu::LinesLane;
  }

  // One flight, until the game ends or the whole stretch is flown; adds the
  // virtual time flown to `flown`. The resident size is taken once the first
  // tenth is flown (by then every lazy start-up, fonts, converters, the
  // allocator's pools, is done) and at the end of each flight.
  void Fly(const FlightScreen& f, std::mt19937& random, std::int64_t total, std::int64_t& flown, long& startKb,
           long& endKb) {
    StartGlobalsAfresh(static_cast<std::uint32_t>(random()));
    testing_support::GameInFolder g;
    g.game.Start();
    g.Wait(100);
    for (std::size_t i = 0; i < f.way.size(); ++i)
      for (int n = 1; n <= (i == 0 ? 2 : 1); ++n) {
        tk::Control& c = Named(f.way[i]);
        const tk::Rect r = c.ScreenBounds();
        g.app().PressMouse(c.OwnerScreen(), {r.left + r.width / 2, r.top + r.height / 2}, n);
        g.app().ReleaseMouse(c.OwnerScreen(), {r.left + r.width / 2, r.top + r.height / 2});
      }
    tk::Screen& screen = *tk::App().FindScreen(f.name);
    if (!screen.Visible()) throw std::runtime_error(std::string("the way did not reach ") + f.name);
    tk::Control& picture = Named(std::string(f.name) + "." + f.plane);
    const tk::Rect area = screen.LayoutBounds();
    const std::int64_t start = g.app().Now() - flown;
    while (!g.app().QuitRequested() && g.app().Now() - start < total) {
      const std::uint32_t what = Draw(random, 100);
      if (what < 60) {
        g.app().TypeChar(kKeys[Draw(random, static_cast<std::uint32_t>(kKeys.size()))]);
      } else if (what < 85) {
        const tk::Point p{static_cast<int>(Draw(random, static_cast<std::uint32_t>(area.width))),
                          static_cast<int>(Draw(random, static_cast<std::uint32_t>(area.height)))};
        const int clicks = Draw(random, 4) == 0 ? 2 : 1;
        for (int n = 1; n <= clicks; ++n) {
          g.app().PressMouse(screen, p, n);
          g.app().ReleaseMouse(screen, p);
        }
      } else if (what < 88) {
        if (g.app().BoxOpen()) g.app().PressOk();
      }
      if (!g.app().QuitRequested()) g.Wait(1 + Draw(random, 400));
      CheckPlane(f, picture);
      if (::testing::Test::HasFatalFailure()) break;
      if (startKb < 0 && g.app().Now() - start >= total / 10) startKb = ResidentKb();
    }
    flown = g.app().Now() - start;
    endKb = ResidentKb();
  }
};

TEST_P(FlightSoak, KeepsThePlaneInBoundsAndTheMemoryFlat) {
  const FlightScreen& f = GetParam();
  std::mt19937 random(20260515);
  const std::int64_t total = SoakMs();
  std::int64_t flown = 0;
  int flights = 0;
  long startKb = -1, endKb = -1;
  while (flown < total && !HasFatalFailure()) {
    Fly(f, random, total, flown, startKb, endKb);
    ++flights;
  }
  std::cout << f.name << ": " << flown / 60000 << " virtual minutes in " << flights << " flights, resident "
            << startKb << " kB after the first tenth, " << endKb << " kB at the end\n";
  RecordProperty("flights", flights);
  RecordProperty("start_rss_kb", static_cast<int>(startKb));
  RecordProperty("end_rss_kb", static_cast<int>(endKb));
  // Under AddressSanitizer freed memory is held back on purpose (its
  // quarantine), so only the leak checker speaks for the memory there.
  if (!testing_support::kUnderAddressSanitizer) {
    EXPECT_LE(endKb, startKb + 4096) << "resident memory grew";
  }
}

INSTANTIATE_TEST_SUITE_P(
    FlightScreens, FlightSoak,
    ::testing::Values(
        FlightScreen{"Form3", {"Form1.Label1", "Form2.Image4", "Form2.Image6"}, "Image2", &tarnu::TrainingPlaneTop, 300},
        FlightScreen{"misionlineas1",
                     {"Form1.Label2", "mision.Image2", "mision.Image4", "misionlineas.Image7", "misionlineas.Image10"},
                     "avion",
                     &tarnu::LinesPlaneTop,
                     300},
        FlightScreen{"misioncanon1",
                     {"Form1.Label2", "mision.Image3", "mision.Image4", "misioncanon.Image6", "misioncanon.Image10"},
                     "vion",
                     &tarnu::CanyonPlaneTop,
                     350}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
