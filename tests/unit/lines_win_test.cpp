// The enemy-lines mission can be won: an autopilot dodges every missile to
// 0 m, climbs to 34500 m and drops the bomb. What it did is written down as
// a replay script, and tarnu-replay playing that script must end the same
// way: on the award screen, with the pilot's name saved.
// Like the game itself, each test needs a fresh process: the game's globals
// are set once at program start and never reset (ctest runs each alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "flight/flight_controls.h"
#include "game_in_folder.h"
#include "missions/lines_briefing.h"
#include "missions/lines_flight.h"
#include "missions/mission_selection.h"
#include "records/award_screen.h"
#include "replay_harness.h"
#include "shell/main_menu.h"
#include "shell/screens.h"
#include "toolkit/timer.h"

namespace {

using testing_support::GameInFolder;

const char* const kToFlight =
    "wait 100\n"
    "dblclick Form1.Label2\n"
    "click mision.Image2\n"
    "click mision.Image4\n"
    "click misionlineas.Image6\n"
    "click misionlineas.Image10\n";

// Flies the mission in-process and writes down the player's part of it.
class Autopilot {
 public:
  explicit Autopilot(GameInFolder& g) : g_(g) {}

  std::string script = kToFlight;

  void ToTheFlight() {
    g_.game.Start();
    g_.Wait(100);
    Click(*tarnu::Form1->FindControl("Label2"), 2);
    Click(*tarnu::mision->FindControl("Image2"), 1);
    Click(*tarnu::mision->FindControl("Image4"), 1);
    Click(*tarnu::misionlineas->FindControl("Image6"), 1);
    Click(*tarnu::misionlineas->FindControl("Image10"), 1);
  }

  // Dodges until the distance has run out (or `until` ms have passed).
  void DodgeUntilZero(std::int64_t stepMs) {
    while (tarnu::LinesDistance > 0 && !g_.app().QuitRequested() && !g_.app().BoxOpen() && g_.app().Now() < 600000) {
      Wait(stepMs);
      const std::set<int> danger = PendingLanes();
      if (danger.count(tarnu::LinesLane) == 0) continue;
      MoveToLane(SafeLane(danger));
    }
  }

  // At a moment when no missile is due in lane 1, up to 85 and "b".
  void DropTheBomb(std::int64_t stepMs) {
    while (PendingLanes().count(1) != 0) Wait(stepMs);
    while (tarnu::LinesPlaneTop > 85) Key(U'a');
    while (tarnu::LinesPlaneTop < 85) Key(U'z');
    Key(U'b');
  }

  void Key(char32_t c) {
    FlushWait();
    g_.app().TypeChar(c);
    script += "key " + tk::ToUtf8(c) + "\n";
  }
  void Wait(std::int64_t ms) {
    g_.Wait(ms);
    pendingWait_ += ms;
  }
  void FlushWait() {
    if (pendingWait_ > 0) script += "wait " + std::to_string(pendingWait_) + "\n";
    pendingWait_ = 0;
  }

 private:
  void Click(tk::Control& c, int times) {
    const tk::Rect r = c.ScreenBounds();
    const tk::Point p{r.left + r.width / 2, r.top + r.height / 2};
    for (int i = 1; i <= times; ++i) {
      g_.app().PressMouse(c.OwnerScreen(), p, i);
      g_.app().ReleaseMouse(c.OwnerScreen(), p);
    }
  }

  // Lanes of the missiles launched and not yet past the plane's column.
  static std::set<int> PendingLanes() {
    std::set<int> lanes;
    auto pending = [&](tarnu::TimerChain& chain, std::int32_t lane) {
      for (int n = chain.First(); n <= chain.Last(); ++n) {
        const int step = n - chain.First() + 1;
        if (chain.Timer(n).Enabled() && step >= 2 && step <= 12) lanes.insert(lane);
      }
    };
    pending(tarnu::misionlineas1->missile1, tarnu::LinesMissile1Lane);
    pending(tarnu::misionlineas1->missile2, tarnu::LinesMissile2Lane);
    return lanes;
  }

  static int SafeLane(const std::set<int>& danger) {
    for (int lane : {3, 2, 4, 1, 5})
      if (danger.count(lane) == 0) return lane;
    return 3;
  }

  // Keys until the position sits in the middle of the lane's band, then one
  // more key that only syncs, so the lane band follows at once.
  void MoveToLane(int lane) {
    const std::int32_t target = 25 + 50 * lane;  // 75, 125, 175, 225, 275
    for (int guard = 0; guard < 60 && tarnu::LinesPlaneTop > target; ++guard) Key(U'a');
    for (int guard = 0; guard < 60 && tarnu::LinesPlaneTop < target; ++guard) Key(U'z');
    Key(U'x');
  }

  GameInFolder& g_;
  std::int64_t pendingWait_ = 0;
};

}  // namespace

TEST(LinesWin, TheMissionIsWinnableEndToEnd) {
  std::string script;
  {
    GameInFolder g;
    Autopilot pilot(g);
    pilot.ToTheFlight();
    pilot.DodgeUntilZero(10);
    ASSERT_FALSE(g.app().QuitRequested());
    ASSERT_FALSE(g.Traced("load misionlineas1.avion bmp/bom.bmp")) << "the autopilot was hit";
    pilot.DropTheBomb(10);
    ASSERT_TRUE(tarnu::bomba->Visible());
    script = pilot.script;
  }
  // A name with an accented letter, saved with "GUARDAR".
  script += "wait 4000\ntype Pepé Ñu\nclick bomba.Button1\nprint bomba.Image1\n";
  auto r = testing_support::RunReplay(script);
  EXPECT_TRUE(r.Has("0 show Form1"));
  // Never hit before the release; behind the award screen the hidden flight goes on (and may be hit).
  const auto award = std::find_if(r.lines.begin(), r.lines.end(),
                                  [](const std::string& l) { return l.ends_with(" show bomba"); });
  ASSERT_NE(award, r.lines.end());
  EXPECT_TRUE(std::none_of(r.lines.begin(), award, [](const std::string& l) { return l.ends_with("bom.bmp"); }));
  EXPECT_TRUE(r.Matching("notice").empty());
  EXPECT_EQ(r.lines.back().substr(r.lines.back().find(' ')), " end");
  std::ifstream in(r.folder + "/RECORD.TXT", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "Pep\xe9 \xd1u Estrella P\xfarpura\r\n");
  // The bomb has fallen to the bottom of the award screen.
  EXPECT_NE(r.Last("bomba.Image1").find(" top=500 "), std::string::npos) << r.Last("bomba.Image1");
}

namespace {

// Keys until the position is exactly `top` (all at one moment: no timer fires between).
void FlyTo(Autopilot& pilot, std::int32_t top) {
  while (tarnu::LinesPlaneTop > top) pilot.Key(U'a');
  while (tarnu::LinesPlaneTop < top) pilot.Key(U'z');
}

}  // namespace

TEST(LinesBomb, AfterZeroOnlyThirtyFourFiveHundredDropsTheBomb) {
  GameInFolder g;
  Autopilot pilot(g);
  pilot.ToTheFlight();
  pilot.DodgeUntilZero(10);
  ASSERT_LE(tarnu::LinesDistance, 0);
  ASSERT_FALSE(g.app().BoxOpen());
  for (std::int32_t top : {90, 75}) {
    FlyTo(pilot, top);
    pilot.Key(U'b');
    EXPECT_FALSE(tarnu::bomba->Visible()) << top;
  }
  FlyTo(pilot, 80);
  pilot.Key(U'B');  // upper case never drops it
  EXPECT_FALSE(tarnu::bomba->Visible());
  pilot.Key(U'b');
  EXPECT_TRUE(tarnu::bomba->Visible());
  EXPECT_FALSE(tarnu::misionlineas1->Visible());
  EXPECT_TRUE(tarnu::bomba->Active());
}

TEST(LinesBomb, AHitJustBeforeAValidReleaseStillEndsOnTheAwardScreen) {
  GameInFolder g;
  Autopilot pilot(g);
  pilot.ToTheFlight();
  pilot.DodgeUntilZero(10);
  ASSERT_LE(tarnu::LinesDistance, 0);
  // Stay in the way of the next missile until it hits.
  tk::Image& plane = tarnu::misionlineas1->avion;
  for (int i = 0; i < 2000 && plane.PictureSource() != "bmp/bom.bmp"; ++i) {
    pilot.Wait(10);
    if (tarnu::misionlineas1->missile1.Timer(38).Enabled()) {  // just launched: follow it into its lane
      const std::int32_t target = 25 + 50 * tarnu::LinesMissile1Lane;
      FlyTo(pilot, target);
      pilot.Key(U'x');
    }
  }
  ASSERT_EQ(plane.PictureSource(), "bmp/bom.bmp");
  pilot.Wait(1500);
  FlyTo(pilot, 85);
  pilot.Key(U'b');
  EXPECT_TRUE(tarnu::bomba->Visible());
  EXPECT_EQ(tarnu::misionlineas1->Timerfin.Interval(), 9999999);
  pilot.Wait(5000);
  EXPECT_FALSE(g.app().BoxOpen());  // the score notice is due only after 9999999 ms
  EXPECT_FALSE(g.app().QuitRequested());
}
