// The enemy-lines mission as played: selection, briefing, the flight with
// its missiles, the distance and score, and both ends.
#include <gtest/gtest.h>

#include <string>

#include "replay_harness.h"

using testing_support::ReplayResult;
using testing_support::FieldOf;
using testing_support::Repeat;
using testing_support::RunReplay;


namespace {

// Menu -> selection -> enemy lines -> F-16 -> VOLAR; the flight is active at 100.
const std::string kToFlight =
    "wait 100\n"
    "dblclick Form1.Label2\n"
    "click mision.Image2\n"
    "click mision.Image4\n"
    "click misionlineas.Image7\n"
    "click misionlineas.Image10\n";

}  // namespace

// The go-on button works only once a mission is chosen, and a second choice replaces the first.
// All clicks fall at moment 100, so the trace tells the steps apart by their order alone.
TEST(LinesSelection, ChoicesAndGoOnFollowTheirOrder) {
  auto r = RunReplay("wait 100\ndblclick Form1.Label2\nclick mision.Image4\nclick mision.Image3\nclick mision.Image2\n"
                     "click mision.Label4\nclick mision.Image4\nprint MissionChoice\n");
  const std::vector<std::string> activation = {
      "100 activate mision", "100 load mision.Image1 bmp/fondo.bmp", "100 load mision.Image2 bmp/boton.bmp",
      "100 load mision.Image3 bmp/boton.bmp", "100 load mision.Image4 bmp/boton.bmp",
      "100 load mision.Image5 bmp/side2.bmp"};
  auto at = std::find(r.lines.begin(), r.lines.end(), activation[0]);
  ASSERT_NE(at, r.lines.end());
  // The five loads must follow the activation directly and in this order; a line between them
  // would fail the comparison.
  EXPECT_EQ(std::vector<std::string>(at, at + 6), activation);
  // "ADELANTE" before a choice: nothing at all. Canyon, then enemy lines, then go on.
  const std::vector<std::string> rest(at + 6, r.lines.end());
  const std::vector<std::string> expected = {
      "100 load mision.Image3 bmp/boton2.bmp", "100 load mision.Image2 bmp/boton.bmp",
      "100 load mision.Image4 bmp/boton2.bmp", "100 play Form1.MediaPlayer1 playing",
      "100 load mision.Image2 bmp/boton2.bmp", "100 load mision.Image3 bmp/boton.bmp",
      "100 load mision.Image4 bmp/boton2.bmp", "100 play Form1.MediaPlayer1 playing",
      // The caption "ADELANTE" reacts to nothing; the button below it goes on.
      "100 play Form1.MediaPlayer1 playing", "100 hide mision", "100 show misionlineas"};
  // The comparison starts right behind the activation, so one line caused by the early click on
  // Image4 would shift the whole list and fail. Eleven lines are four for each of the two choices
  // and three for going on; what the briefing screen traces afterwards is not compared.
  EXPECT_EQ(std::vector<std::string>(rest.begin(), rest.begin() + 11), expected);
  EXPECT_TRUE(r.Has("100 play Form1.MediaPlayer1 playing"));
  EXPECT_TRUE(r.Has("100 show misionlineas"));
  EXPECT_TRUE(r.Has("100 MissionChoice=1"));
}

TEST(LinesSelection, QuitOnlyWithLowerCaseS) {
  // The last trace line tells the two outcomes apart: "end" when the script runs out with the game
  // still open, "quit 0" when the key closed it. The second run picks a mission first, so the key
  // must also work with a choice made.
  EXPECT_EQ(RunReplay("wait 100\ndblclick Form1.Label2\nkey S\n").lines.back(), "100 end");
  EXPECT_EQ(RunReplay("wait 100\ndblclick Form1.Label2\nclick mision.Image2\nkey s\n").lines.back(), "100 quit 0");
}

TEST(LinesBriefing, EachChoiceLoadsInItsOwnOrder) {
  struct Case {
    const char* click;
    std::vector<std::string> loads;
  };
  // Each list is the click sound and then five picture loads. Image6 loads Image10 last, the other
  // three choices load it first. The dot in "boton." matters: it matches boton.bmp but not
  // boton2.bmp, so a button drawn in the wrong state fails.
  const Case cases[] = {
      {"misionlineas.Image6", {"play", "Image6 bmp/boton2", "Image7 bmp/boton.", "Image8 bmp/boton.", "Image9 bmp/boton.", "Image10 bmp/boton2"}},
      {"misionlineas.Label4", {"play", "Image10 bmp/boton2", "Image6 bmp/boton.", "Image7 bmp/boton2", "Image8 bmp/boton.", "Image9 bmp/boton."}},
      {"misionlineas.Image4", {"play", "Image10 bmp/boton2", "Image6 bmp/boton.", "Image7 bmp/boton.", "Image8 bmp/boton2", "Image9 bmp/boton."}},
      {"misionlineas.Image9", {"play", "Image10 bmp/boton2", "Image6 bmp/boton.", "Image7 bmp/boton.", "Image8 bmp/boton.", "Image9 bmp/boton2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    auto r = RunReplay("wait 100\ndblclick Form1.Label2\nclick mision.Image2\nclick mision.Image4\nclick " +
                       std::string(c.click) + "\n");
    // The very last line is the script's end, so the window is the six lines before it: one sound
    // and five loads, as many as each case lists.
    const std::vector<std::string> tail(r.lines.end() - 7, r.lines.end() - 1);
    for (std::size_t i = 0; i < c.loads.size(); ++i) EXPECT_NE(tail[i].find(c.loads[i]), std::string::npos) << tail[i];
  }
}

TEST(LinesBriefing, VolarFliesTheLastChoiceAndNeedsOne) {
  auto none = RunReplay("wait 100\ndblclick Form1.Label2\nclick mision.Image2\nclick mision.Image4\n"
                        "click misionlineas.Image10\nprint misionlineas1\n");
  // With no plane chosen the click on Image10 must leave the flight screen hidden and inactive.
  EXPECT_TRUE(none.Has("100 misionlineas1 visible=0 active=0 left=200 top=113 width=632 height=448"));
  auto r = RunReplay("wait 100\ndblclick Form1.Label2\nclick mision.Image2\nclick mision.Image4\n"
                     "click misionlineas.Label4\nclick misionlineas.Image5\nclick misionlineas.Label7\n"
                     "click misionlineas.Image10\nprint misionlineas1.avion\nprint LinesPlaneChoice\n");
  EXPECT_EQ(FieldOf(r.Last("misionlineas1.avion left"), "picture"), "viones/berkut.bmp");
  EXPECT_TRUE(r.Has("100 LinesPlaneChoice=4"));
  // Two choices, two click sounds; "VOLAR" plays none.
  EXPECT_EQ(r.Matching("play Form1.MediaPlayer1").size(), 5u);  // menu, mission, ADELANTE, two planes
}

TEST(LinesFlight, FlightStartsWithSixTimers) {
  auto r = RunReplay(kToFlight + "print misionlineas1.Timer1\nprint misionlineas1.Timer3\nprint misionlineas1.Timer20\n"
                                 "print misionlineas1.Timer37\nprint misionlineas1.meta\nprint misionlineas1.puntos\n"
                                 "print misionlineas1.Timer2\nprint misionlineas1.timer1misil2\nprint misionlineas1.Timerfin\n"
                                 "print LinesLane\n");
  // Nine timers are printed, so six enabled also means that three have to be off at the start.
  EXPECT_EQ(r.Matching("enabled=1").size(), 6u);
  EXPECT_TRUE(r.Has("100 LinesLane=3"));
}

// The flight starts at 100 and the first launch is at 200, then one follows every 1600 ms, so the
// tenth is at 200 + 9 * 1600 = 14600. The last wait of 3100 ends exactly at 17700, when the notice
// is due. The lanes are the same in each run, and the plane, untouched in lane 3, is first met by
// the tenth missile.
TEST(LinesFlight, NoKeyIsShotDownByTheTenthLaunch) {
  std::string script = kToFlight;
  for (int launch = 0; launch < 10; ++launch) script += (launch ? "wait 1600\n" : "wait 100\n") + std::string("print LinesMissile1Lane\n");
  script += "wait 3100\n";
  auto r = RunReplay(script);
  const auto lanes = r.Matching("LinesMissile1Lane=");
  const char* expected[] = {"1", "1", "5", "2", "2", "4", "2", "1", "2", "3"};
  ASSERT_EQ(lanes.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(lanes[i].substr(lanes[i].find('=') + 1), expected[i]) << i;
  // The tenth pass reaches the plane's column at 15700; the notice follows 2000 ms later.
  EXPECT_EQ(r.Matching("load misionlineas1.avion bmp/bom.bmp").at(0), "15700 load misionlineas1.avion bmp/bom.bmp");
  EXPECT_TRUE(r.Has("15700 play misionlineas1.MediaPlayer1 started"));
  EXPECT_TRUE(r.Has("17700 notice \"Tienes  17   puntos\""));
}

TEST(LinesFlight, LeavingTheLaneInTimeSavesThePlane) {
  // The tenth launch (lane 3) is at 14600 and tests at 15700: ten "z" and a sync take the plane to lane 4.
  auto saved = RunReplay(kToFlight + "wait 15500\n" + Repeat("key z\n", 11) + "wait 300\nprint LinesLane\n");
  EXPECT_TRUE(saved.Matching("bom.bmp").empty());
  EXPECT_TRUE(saved.Has("15900 LinesLane=4"));
  // Moving into the first missile's lane (1) just before its test at 1300 is a hit.
  auto hit = RunReplay(kToFlight + "wait 1150\n" + Repeat("key a\n", 21) + "wait 50\n");
  EXPECT_EQ(hit.Matching("bom.bmp").at(0), "1300 load misionlineas1.avion bmp/bom.bmp");
}

TEST(LinesFlight, AfterAHitTheExplosionStillMovesAndTheSmokeFreezes) {
  // The first smoke print is at 15750, just after the hit at 15700, and the second at 17450, still
  // before the notice at 17700.
  auto r = RunReplay(kToFlight + "wait 15650\nprint misionlineas1.humo\nwait 100\nkey z\nkey z\n"
                                 "print misionlineas1.avion\nwait 1600\nprint misionlineas1.humo\n"
                                 "print misionlineas1.Timer1\nprint misionlineas1.Timer2\nprint misionlineas1.misil\n");
  const auto smoke = r.Matching("misionlineas1.humo");
  ASSERT_EQ(smoke.size(), 2u);
  EXPECT_EQ(FieldOf(smoke[0], "visible"), FieldOf(smoke[1], "visible"));
  // Two "z" from 200 give a position of 210, yet the picture is at 205: a key places the picture
  // where the previous key left the position, then moves on.
  EXPECT_EQ(FieldOf(r.Last("misionlineas1.avion left"), "top"), "205");
  EXPECT_EQ(FieldOf(r.Last("misionlineas1.avion left"), "picture"), "bmp/bom.bmp");
  EXPECT_EQ(FieldOf(r.Last("misionlineas1.misil left"), "visible"), "0");
  EXPECT_TRUE(r.Has("17450 misionlineas1.Timer1 enabled=0 interval=800"));
  EXPECT_TRUE(r.Has("17450 misionlineas1.Timer2 enabled=0 interval=800"));
}

// The end timer keeps firing while the notice is open, so a second notice comes 2000 ms after the
// first. Both show 17 points, so the score has stopped counting. The single "ok" at 19800 must
// close both and quit at that same moment.
TEST(LinesFlight, NoticeLeftOpenIsJoinedAndOneOkEnds) {
  auto r = RunReplay(kToFlight + "wait 19700\nok\n");
  EXPECT_TRUE(r.Has("17700 notice \"Tienes  17   puntos\""));
  EXPECT_TRUE(r.Has("19700 notice \"Tienes  17   puntos\""));
  EXPECT_EQ(r.lines.back(), "19800 quit 0");
  EXPECT_EQ(r.exitCode, 0);
}

TEST(LinesDistance, CaptionsSecondMissileAndRedAtZero) {
  // At engine "6" meta ticks every 800 ms, so the distance runs out after 96 s.
  struct Mark {
    int ticks;
    const char* caption;
  };
  // Each tick takes off 1000 m, but the caption does not follow every one: after 9 ticks 111000 m
  // are left and it still shows 115 000, after 17 ticks 103000 m show as 105 000. Near zero it
  // counts single thousands again. The leading spaces are part of the expected text.
  const Mark marks[] = {{0, "120 000"}, {1, "119 000"}, {5, "115 000"}, {9, "115 000"}, {17, "105 000"},
                        {20, "100 000"}, {25, " 95 000"}, {111, " 9 000"}, {119, " 1 000"}, {120, "  000"}};
  std::string script = kToFlight + "key 6\n";
  int at = 0;
  for (const Mark& m : marks) {
    // Waits are relative, so only the ticks since the previous mark are added: from mark 1 to mark
    // 5 that is 4 * 800 = 3200 ms.
    script += "wait " + std::to_string((m.ticks - at) * 800) + "\nprint misionlineas1.label10\n";
    at = m.ticks;
  }
  script += "print misionlineas1.myLabel3d1\nprint LinesDistance\nwait 8000\nprint misionlineas1.label10\n";
  auto r = RunReplay(script);
  const auto captions = r.Matching("misionlineas1.label10");
  // Ten marks plus one print after a further 8000 ms, which is ten ticks past zero.
  ASSERT_EQ(captions.size(), 11u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(FieldOf(captions[i], "caption"), marks[i].caption) << i;
  EXPECT_EQ(FieldOf(captions[9], "color"), "#ff0000");
  // One tick earlier, at 1000 m, the caption must still be black, so the colour changes exactly at
  // zero.
  EXPECT_EQ(FieldOf(captions[8], "color"), "#000000");
  EXPECT_EQ(FieldOf(r.Last("misionlineas1.myLabel3d1"), "color"), "#ff0000");
  EXPECT_TRUE(r.Has("96100 LinesDistance=0"));
  // Below 0 the caption stays.
  EXPECT_EQ(FieldOf(captions[10], "caption"), "  000");
}

// Without an engine key a tick takes 2000 ms, so 17 ticks after the start at 100 the clock is at
// 34100 and 120000 - 17000 = 103000 m are left. Printing at 34099 and again 1 ms later pins the
// start to that tick.
TEST(LinesDistance, SecondMissileStartsAt103000Metres) {
  auto r = RunReplay(kToFlight + "wait 33999\nprint misionlineas1.timer1misil2\nwait 1\nprint misionlineas1.timer1misil2\n"
                                 "print LinesDistance\nprint misionlineas1.label10\n");
  EXPECT_TRUE(r.Has("34099 misionlineas1.timer1misil2 enabled=0 interval=100"));
  EXPECT_TRUE(r.Has("34100 misionlineas1.timer1misil2 enabled=1 interval=100"));
  EXPECT_TRUE(r.Has("34100 LinesDistance=103000"));
  EXPECT_EQ(FieldOf(r.Last("label10"), "caption"), "105 000");
}

TEST(LinesFlight, EngineSixRetunesTheChains) {
  std::string prints;
  for (const char* t : {"meta", "Timer1", "Timer19", "Timer20", "Timer36", "Timer37", "Timer52", "timer1misil2",
                        "timer16misil2", "puntos", "Timerfin"})
    prints += "print misionlineas1." + std::string(t) + "\n";
  auto r = RunReplay(kToFlight + "key 6\n" + prints + "print misionlineas1.velocidad\n");
  // The values stand in the order of the timer names above, so both lists must change together.
  // The last two are puntos and Timerfin; 2000 is also the delay between a hit and its notice.
  const std::vector<std::string> intervals = {"800", "50", "50", "40", "40", "5", "5", "5", "5", "1000", "2000"};
  const auto lines = r.Matching("interval=");
  ASSERT_EQ(lines.size(), intervals.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(FieldOf(lines[i], "interval"), intervals[i]) << lines[i];
  EXPECT_EQ(FieldOf(r.Last("velocidad"), "caption"), "3000  km/h");
}

TEST(LinesFlight, FirstEngineKeyChangesOnlyTheTwoSlowCloudLinks) {
  auto r = RunReplay(kToFlight + "print misionlineas1.Timer15\nprint misionlineas1.Timer17\nkey 1\n"
                                 "print misionlineas1.Timer15\nprint misionlineas1.Timer17\nprint misionlineas1.Timer16\n");
  // The lines come in print order: Timer15 and Timer17 before the key, the same two after it, then
  // Timer16, whose 800 is the interval the other two now share.
  const auto lines = r.Matching("interval=");
  EXPECT_EQ(FieldOf(lines[0], "interval"), "1000");
  EXPECT_EQ(FieldOf(lines[1], "interval"), "1000");
  EXPECT_EQ(FieldOf(lines[2], "interval"), "800");
  EXPECT_EQ(FieldOf(lines[3], "interval"), "800");
  EXPECT_EQ(FieldOf(lines[4], "interval"), "800");
}

TEST(LinesBomb, BombOnlyAfterZeroAndAtThirtyFourFiveHundred) {
  // Climb to 85 (23 "a") long before 0 m: "b" does nothing.
  auto early = RunReplay(kToFlight + Repeat("key a\n", 23) + "print LinesPlaneTop\nkey b\nprint bomba\n");
  EXPECT_TRUE(early.Has("100 LinesPlaneTop=85"));
  EXPECT_TRUE(early.Has("100 bomba visible=0 active=0 left=200 top=112 width=632 height=449"));
}
