// The training flight as the player flies it: from the menu through the
// briefing to free flight, through tarnu-replay.
#include <gtest/gtest.h>

#include <string>

#include "replay_harness.h"

using testing_support::ReplayResult;
using testing_support::Repeat;
using testing_support::RunReplay;

namespace {

// Menu -> briefing -> F-4 -> free flight, all at time 100.
const std::string kToFlight =
    "wait 100\n"
    "dblclick Form1.Label1\n"
    "click Form2.Image4\n"
    "click Form2.Image6\n";

// A field of the last print line of `what`.
std::string Field(const ReplayResult& r, const std::string& what, const std::string& field) {
  // The spaces around the name keep one name from matching the start of another: " Form3.Timer1 "
  // does not match a line for Form3.Timer10. Variables print as name=value without a following
  // space, so tests look those up with Has or Matching instead.
  return testing_support::FieldOf(r.Last(" " + what + " "), field);
}

}  // namespace

// Each press first puts the picture at the current position and then moves that position by 5.
// After one "a" the picture stands at 200 and the position is 195; after two they are 195 and 190.
// Every RunReplay starts again from the menu, so the second script repeats the first press.
TEST(TrainingFlight, PictureLagsOnePressBehindThePosition) {
  auto r = RunReplay(kToFlight + "key a\nprint Form3.Image2\nprint TrainingPlaneTop\nprint Form3.Altura\n");
  EXPECT_EQ(Field(r, "Form3.Image2", "top"), "200");
  EXPECT_EQ(Field(r, "Form3.Image2", "picture"), "viones/f4.bmp");
  EXPECT_TRUE(r.Has("100 TrainingPlaneTop=195"));
  EXPECT_EQ(Field(r, "Form3.Altura", "caption"), "Ascenso");
  r = RunReplay(kToFlight + "key a\nkey a\nprint Form3.Image2\nprint TrainingPlaneTop\n");
  EXPECT_EQ(Field(r, "Form3.Image2", "top"), "195");
  EXPECT_TRUE(r.Has("100 TrainingPlaneTop=190"));
}

TEST(TrainingFlight, BottomBoundNudgesAndDivesBack) {
  // Twenty dives of 5 take the position from 200 to exactly 300, the lower bound. The state is
  // printed there, and then one more press is made at the bound.
  auto r = RunReplay(kToFlight + Repeat("key z\n", 20) + "print TrainingPlaneTop\nprint Form3.Altura\n" +
                     "key z\nprint Form3.Image2\nprint TrainingPlaneTop\nprint Form3.Altura\n");
  EXPECT_EQ(r.Matching("TrainingPlaneTop=").at(0), "100 TrainingPlaneTop=300");
  EXPECT_EQ(Field(r, "Form3.Altura", "caption"), "¡Altura mínima!");
  EXPECT_EQ(Field(r, "Form3.Image2", "top"), "300");  // the 21st press shows 300 ...
  EXPECT_EQ(r.Matching("TrainingPlaneTop=").at(1), "100 TrainingPlaneTop=300");  // ... nudges to 295, dives to 300
}

TEST(TrainingFlight, TopBoundNudgesAndClimbsBack) {
  // Thirty climbs of 5 take the position from 200 to 50, the upper bound. The next "a" nudges to
  // 55 and climbs back to 50. The first "1" then only nudges; the second shows the picture at 55
  // and leaves the position alone, since it is no longer at the bound.
  auto r = RunReplay(kToFlight + Repeat("key a\n", 30) + "print TrainingPlaneTop\nprint Form3.Altura\n" +
                     "key a\nprint Form3.Image2\nprint TrainingPlaneTop\nkey 1\nkey 1\nprint TrainingPlaneTop\n"
                     "print Form3.Image2\n");
  EXPECT_EQ(r.Matching("TrainingPlaneTop=").at(0), "100 TrainingPlaneTop=50");
  EXPECT_EQ(Field(r, "Form3.Altura", "caption"), "¡Altura máxima!");
  EXPECT_EQ(r.Matching("TrainingPlaneTop=").at(1), "100 TrainingPlaneTop=50");
  // Any other key pressed at 50 leaves 55, and the picture follows on the press after.
  EXPECT_EQ(r.Matching("TrainingPlaneTop=").at(2), "100 TrainingPlaneTop=55");
  EXPECT_EQ(Field(r, "Form3.Image2", "top"), "55");
}

TEST(TrainingFlight, OtherCharactersOnlySyncAndNudge) {
  // Capitals of keys that do something, a digit past the engine keys, and letters without a
  // meaning here. A capital S must not quit either, which the closing "100 end" shows.
  for (const char* key : {"A", "Z", "S", "B", "6", "x", "b"}) {
    SCOPED_TRACE(key);
    // The leading "a" leaves the picture at 200 and the position at 195, so the sync by the next
    // key can be seen. The position stays 195 because nothing is nudged away from the bounds.
    auto r = RunReplay(kToFlight + "key a\nkey " + key +
                       "\nprint Form3.Image2\nprint TrainingPlaneTop\nprint Form3.Altura\nprint Form3.velocidad\n"
                       "print Form3.Timer3\n");
    EXPECT_EQ(Field(r, "Form3.Image2", "top"), "195");
    EXPECT_TRUE(r.Has("100 TrainingPlaneTop=195"));
    EXPECT_EQ(Field(r, "Form3.Altura", "caption"), "Ascenso");
    // The three spaces belong to the text shown before any engine key is pressed. Key "1" writes
    // "800 km/h" with one space, so this exact match also proves that the key did not run the
    // engine code.
    EXPECT_EQ(Field(r, "Form3.velocidad", "caption"), "800   km/h");
    EXPECT_TRUE(r.Has("100 Form3.Timer3 enabled=1 interval=800"));
    EXPECT_TRUE(r.Has("100 end"));
  }
}

TEST(TrainingFlight, EngineKeysRetuneEveryTimerAndShowTheSpeed) {
  struct Case {
    const char* key;
    int interval;
    const char* speed;
  };
  // The higher the speed, the shorter the interval that all nineteen timers must share, whether or
  // not they are running.
  for (const Case& c : {Case{"1", 800, "800 km/h"}, Case{"2", 600, "1000 km/h"}, Case{"3", 400, "1500 km/h"},
                        Case{"4", 300, "2000 km/h"}, Case{"5", 100, "Match 3 Vel Máxima"}}) {
    SCOPED_TRACE(c.key);
    std::string prints;
    for (int t = 1; t <= 19; ++t) prints += "print Form3.Timer" + std::to_string(t) + "\n";
    auto r = RunReplay(kToFlight + "key " + c.key + "\n" + prints + "print Form3.velocidad\n");
    for (int t = 1; t <= 19; ++t)
      EXPECT_EQ(Field(r, "Form3.Timer" + std::to_string(t), "interval"), std::to_string(c.interval)) << t;
    EXPECT_EQ(Field(r, "Form3.velocidad", "caption"), c.speed);
    // Changing an interval must not start a timer that stands still. All nineteen are printed, so
    // exactly two may report being enabled.
    EXPECT_EQ(r.Matching("enabled=1").size(), 2u);  // the blink and one cloud link, as before
  }
}

TEST(TrainingFlight, SameEngineKeyTwiceRestartsNothing) {
  // "3" at 100 restarts the cloud link (due at 500); "3" again at 300 leaves it due at 500.
  auto r = RunReplay(kToFlight + "key 3\nwait 200\nkey 3\nwait 199\nprint Form3.Image4\nwait 1\nprint Form3.Image4\n");
  // The cut at 24 characters keeps only "20" of the starting position 200. The next line needs one
  // character more to compare 150 in full.
  EXPECT_EQ(r.Matching("Form3.Image4 left=").at(0).substr(0, 24), "499 Form3.Image4 left=20");
  EXPECT_EQ(r.Matching("Form3.Image4 left=").at(1).substr(0, 25), "500 Form3.Image4 left=150");
}

TEST(TrainingFlight, FullSpeedRunsCloudsAndBlinkEightTimesAsFast) {
  auto slow = RunReplay(kToFlight + "wait 800\nprint Form3.Image4\n");
  // In 800 ms an interval of 100 gives eight ticks, which walk the first eight entries of the
  // second cloud's loop in the test below. An even number of blinks brings the smoke back to
  // visible.
  auto fast = RunReplay(kToFlight + "key 5\nwait 800\nprint Form3.Image4\nprint Form3.Shape1\n");
  EXPECT_EQ(Field(slow, "Form3.Image4", "left"), "150");  // one link at 800 ms
  EXPECT_EQ(Field(fast, "Form3.Image4", "left"), "650");  // eight links at 100 ms: 150 ... -150, 650
  EXPECT_EQ(Field(fast, "Form3.Shape1", "visible"), "1");  // eight blinks: shown again
}

TEST(TrainingFlight, CloudsWalkTheirLoop) {
  // Positions after each tick, one row for each cloud. Steps are 50 to the left, except that the
  // first cloud jumps from -50 to -150; past the left end both return to 650. Each loop has 17
  // positions, so the eighteenth tick repeats the first entry and proves that the loop closes.
  const int first[] = {650, 600, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100, 50, 0, -50, -150, -200, 650};
  const int second[] = {150, 100, 50, 0, -50, -100, -150, 650, 600, 550, 500, 450, 400, 350, 300, 250, 200, 150};
  std::string script = kToFlight + "print Form3.Image3\nprint Form3.Image4\n";
  // Each wait equals the timers' starting interval of 800, so exactly one link fires between two
  // pairs of prints.
  for (int tick = 0; tick < 18; ++tick) script += "wait 800\nprint Form3.Image3\nprint Form3.Image4\n";
  auto r = RunReplay(script);
  const auto clouds1 = r.Matching("Form3.Image3 left=");
  const auto clouds2 = r.Matching("Form3.Image4 left=");
  // One line from before the first tick and one for each of the 18 ticks. This is why the loop
  // below compares the entry for `tick` with line `tick + 1`.
  ASSERT_EQ(clouds1.size(), 19u);
  // Before the first tick the clouds stand where the layout puts them.
  EXPECT_NE(clouds1[0].find("left=650 top=0"), std::string::npos);
  EXPECT_NE(clouds2[0].find("left=200 top=355"), std::string::npos);
  for (int tick = 0; tick < 18; ++tick) {
    EXPECT_NE(clouds1[tick + 1].find("left=" + std::to_string(first[tick]) + " top=0"), std::string::npos) << tick;
    EXPECT_NE(clouds2[tick + 1].find("left=" + std::to_string(second[tick]) + " top=355"), std::string::npos) << tick;
  }
}

TEST(TrainingFlight, SmokeBlinksFromVisible) {
  // The flight starts at 100, so the prints fall at 899, 900 and 1700: just before the first
  // blink, on it, and on the second.
  auto r = RunReplay(kToFlight + "wait 799\nprint Form3.Shape1\nwait 1\nprint Form3.Shape1\nwait 800\nprint Form3.Shape1\n");
  const auto lines = r.Matching("Form3.Shape1");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("visible=1"), std::string::npos);
  EXPECT_NE(lines[1].find("visible=0"), std::string::npos);
  EXPECT_NE(lines[2].find("visible=1"), std::string::npos);
}

TEST(TrainingFlight, QuitKeyEndsTheGameAfterTheRestOfTheHandler) {
  auto r = RunReplay(kToFlight + "key s\nprint TrainingPlaneTop\n");
  // The script still asks for a print after the key, yet the quit line is the last one, so nothing
  // is printed once the game has ended.
  EXPECT_EQ(r.lines.back(), "100 quit 0");
  EXPECT_EQ(r.exitCode, 0);
}

// With no plane chosen, the click must leave no trace: the fly button keeps its unmarked picture,
// the flight screen stays hidden, and no second sound is played.
TEST(TrainingBriefing, FreeFlightNeedsAChoice) {
  auto r = RunReplay("wait 100\ndblclick Form1.Label1\nclick Form2.Label4\nprint Form2.Image6\nprint Form3\n");
  EXPECT_EQ(Field(r, "Form2.Image6", "picture"), "bmp/boton.bmp");
  EXPECT_TRUE(r.Has("100 Form3 visible=0 active=0 left=200 top=112 width=632 height=449"));
  EXPECT_TRUE(r.Matching("play").size() == 1u);  // only the menu's click
}

TEST(TrainingBriefing, ChoosingMarksItsButtonAndTheFlyButton) {
  auto r = RunReplay("wait 100\ndblclick Form1.Label1\nclick Form2.Image5\n");
  const std::vector<std::string> expected = {
      "100 load Form2.Image5 bmp/boton2.bmp", "100 load Form2.Image4 bmp/boton.bmp",
      "100 load Form2.Image6 bmp/boton2.bmp", "100 play Form1.MediaPlayer1 playing"};
  // Takes the four lines before the run's closing line, so the order counts as well as the
  // content: the chosen button is marked, the other one unmarked, then the fly button is marked
  // and the sound played.
  const std::vector<std::string> tail(r.lines.end() - 5, r.lines.end() - 1);
  EXPECT_EQ(tail, expected);
}

TEST(TrainingBriefing, LastChoiceWins) {
  // Both planes are clicked in turn, and the flight is started through Label4 where the other
  // tests use Image6, so both controls are shown to lead to the flight.
  auto r = RunReplay("wait 100\ndblclick Form1.Label1\nclick Form2.Image4\nclick Form2.Image5\nclick Form2.Label4\n"
                     "print Form3.Image2\nprint TrainingPlaneChoice\n");
  EXPECT_EQ(Field(r, "Form3.Image2", "picture"), "viones/lancer.bmp");
  EXPECT_TRUE(r.Has("100 TrainingPlaneChoice=2"));
  // The flight starts the blink and the clouds, nothing else.
  EXPECT_TRUE(r.Has("100 show Form3"));
}

TEST(TrainingBriefing, ReactivationForgetsTheChoice) {
  // The About window left open from the menu lets the player leave the briefing and come back.
  auto r = RunReplay("wait 100\ndblclick Form1.Label5\ndblclick Form1.Label1\nclick Form2.Image4\n"
                     "focus About\nfocus Form2\nprint TrainingPlaneChoice\nprint Form2.Image4\nclick Form2.Image6\n"
                     "print Form3\n");
  EXPECT_TRUE(r.Has("100 TrainingPlaneChoice=0"));
  EXPECT_EQ(Field(r, "Form2.Image4", "picture"), "bmp/boton.bmp");
  EXPECT_TRUE(r.Has("100 Form3 visible=0 active=0 left=200 top=112 width=632 height=449"));
}

TEST(TrainingBriefing, LowerCaseSQuitsFromTheMemoAndTheScreen) {
  // A capital S must be ignored: the run reaches the end of its script and closes with "end"
  // instead of "quit".
  auto upper = RunReplay("wait 100\ndblclick Form1.Label1\nkey S\n");
  EXPECT_EQ(upper.lines.back(), "100 end");
  auto lower = RunReplay("wait 100\ndblclick Form1.Label1\nkey s\n");  // the memo holds the focus
  EXPECT_EQ(lower.lines.back(), "100 quit 0");
  // Clicks elsewhere on the briefing before the key, so that quitting is also checked after
  // another control has been used.
  auto onPanel = RunReplay("wait 100\ndblclick Form1.Label1\nclick Form2.Label7\nkey s\n");
  EXPECT_EQ(onPanel.lines.back(), "100 quit 0");
}
