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
#include "lines_autopilot.h"
#include "missions/lines_briefing.h"
#include "missions/lines_flight.h"
#include "missions/mission_selection.h"
#include "records/award_screen.h"
#include "replay_harness.h"
#include "shell/main_menu.h"
#include "shell/screens.h"
#include "toolkit/timer.h"

namespace {

using testing_support::Autopilot;
using testing_support::GameInFolder;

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
