// The canyon briefing as the player uses it: the four planes, the option
// buttons, "ADELANTE" and the quit key, through tarnu-replay.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "canyon_script.h"
#include "replay_harness.h"

using canyon_test::kToBriefing;
using testing_support::ReplayResult;
using testing_support::RunReplay;

namespace {

// The lines printed after the last line that starts with `marker`.
std::vector<std::string> After(const ReplayResult& r, const std::string& marker) {
  // Collects lines and starts over at each match, so one pass is enough to find the last marker.
  // The marker line itself is left out.
  std::vector<std::string> out;
  for (const std::string& line : r.lines) {
    // Searching backwards from position 0 can only match at the start of the line, which makes
    // this a prefix test.
    if (line.rfind(marker, 0) == 0)
      out.clear();
    else
      out.push_back(line);
  }
  // Without a match this is the whole output, so a missing marker shows up as extra lines in the
  // comparison.
  return out;
}

// The names take the width of their text in the font at hand.
TEST(CanyonBriefing, ShowsTheFourPlanesByNameAndTheMissionText) {
  auto r = RunReplay(std::string(kToBriefing) +
                     "print misioncanon.myLabel3d1\nprint misioncanon.myLabel3d2\n"
                     "print misioncanon.myLabel3d3\nprint misioncanon.myLabel3d4\nprint misioncanon.Memo1\n");
  // The space that ends each prefix closes the top value, so "top=104 " cannot match a longer
  // number. Width and height stay out of the comparison.
  const struct {
    const char* where;
    const char* caption;
  } names[] = {
      {"100 misioncanon.myLabel3d1 left=104 top=104 ", "IAI Dagger"},
      {"100 misioncanon.myLabel3d2 left=72 top=144 ", "Mig 29 Fulcrum"},
      {"100 misioncanon.myLabel3d3 left=104 top=184 ", "Mirage 50"},
      {"100 misioncanon.myLabel3d4 left=104 top=224 ", "F-15 Eagle"},
  };
  for (const auto& name : names) {
    const std::string line = r.Last(name.where);
    EXPECT_EQ(line.rfind(name.where, 0), 0u) << name.where;
    // Visibility, caption and color are matched as one run of text, so they must belong to the
    // same line and follow each other directly.
    EXPECT_NE(line.find(std::string("visible=1 caption=\"") + name.caption + "\" color=#000000"), std::string::npos)
        << line;
  }
  // The memo has a fixed size, so its line is compared in full. The doubled backslashes stand for
  // a literal \r\n in the output, which keeps the memo's line breaks on one printed line.
  EXPECT_TRUE(r.Has("100 misioncanon.Memo1 left=368 top=96 width=185 height=153 visible=1 text=\"Estos son los tarnu "
                    "más rápidos :\\r\\nAlcanzan los 3500  km/h\\r\\nProcura atravesar el cañon lo más\\r\\nrápido que "
                    "puedas, sino no podrás\\r\\nsuperar el test.\\r\\n\""));
}

TEST(CanyonBriefing, ActivationLoadsEveryPictureAndNoChoice) {
  auto r = RunReplay(std::string(kToBriefing) + "print CanyonPlaneChoice\n");
  // The list is exact, so an extra, missing or reordered load fails. The five buttons start with
  // boton.bmp; the lit picture is boton2.bmp.
  const std::vector<std::string> expected = {
      "100 activate misioncanon",
      "100 load misioncanon.Image1 bmp/fondo.bmp",
      "100 load misioncanon.Image2 viones/iaidagger.bmp",
      "100 load misioncanon.Image3 viones/mig.bmp",
      "100 load misioncanon.Image4 viones/mirage50.bmp",
      "100 load misioncanon.Image5 viones/f15eagle.bmp",
      "100 load misioncanon.Image6 bmp/boton.bmp",
      "100 load misioncanon.Image7 bmp/boton.bmp",
      "100 load misioncanon.Image8 bmp/boton.bmp",
      "100 load misioncanon.Image9 bmp/boton.bmp",
      "100 load misioncanon.Image10 bmp/boton.bmp",
      "100 CanyonPlaneChoice=0",
      "100 end",
  };
  std::vector<std::string> tail = After(r, "100 show misioncanon");
  EXPECT_EQ(tail, expected);
}

TEST(CanyonBriefing, AdelanteOrItsCaptionBeforeAnyChoiceDoNothing) {
  auto r = RunReplay(std::string(kToBriefing) +
                     "print CanyonPlaneChoice\nclick misioncanon.Image10\nclick misioncanon.Label1\nprint misioncanon\n");
  // A load, sound or window change caused by either click would stand before this line and break
  // the equality.
  EXPECT_EQ(After(r, "100 CanyonPlaneChoice=0"),
            (std::vector<std::string>{"100 misioncanon visible=1 active=1 left=200 top=112 width=632 height=449",
                                      "100 end"}));
}

// Each option button: the four buttons in order, then "ADELANTE" lit, then
// the choice, then the click sound.
struct OptionCase {
  // 1 to 4; 0 is the value before any choice.
  int choice;
  const char* button;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionCase. It makes a failure name the button.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.button; }
class CanyonOption : public testing::TestWithParam<OptionCase> {};

TEST_P(CanyonOption, LightsItsButtonAndAdelanteThenClicks) {
  const OptionCase c = GetParam();
  // The first print only sets the marker. The second prints a value from 1 to 4, so it does not
  // match "=0" and stays in the compared lines.
  auto r = RunReplay(std::string(kToBriefing) + "print CanyonPlaneChoice\nclick misioncanon." + c.button +
                     "\nprint CanyonPlaneChoice\n");
  std::vector<std::string> expected;
  // Choice k belongs to Image(k + 5): for choice 2, Image7 gets boton2.bmp while Image6, Image8
  // and Image9 get boton.bmp. Reloading the other three is what puts out a button lit earlier.
  for (int k = 1; k <= 4; ++k)
    expected.push_back("100 load misioncanon.Image" + std::to_string(k + 5) +
                       (k == c.choice ? " bmp/boton2.bmp" : " bmp/boton.bmp"));
  expected.push_back("100 load misioncanon.Image10 bmp/boton2.bmp");
  expected.push_back("100 play Form1.MediaPlayer1 playing");
  expected.push_back("100 CanyonPlaneChoice=" + std::to_string(c.choice));
  expected.push_back("100 end");
  EXPECT_EQ(After(r, "100 CanyonPlaneChoice=0"), expected);
}

INSTANTIATE_TEST_SUITE_P(FourPlanes, CanyonOption,
                         testing::Values(OptionCase{1, "Image6"}, OptionCase{2, "Image7"}, OptionCase{3, "Image8"},
                                         OptionCase{4, "Image9"}),
                         [](const auto& p) { return std::string(p.param.button); });

// The last option clicked decides the plane flown; it reaches the flight
// screen's plane image after that screen has opened.
struct FlownCase {
  // Whole script lines, each ending in a newline, because the next command is appended directly.
  std::string clicks;
  const char* picture;
};
void PrintTo(const FlownCase& c, std::ostream* os) { *os << c.picture; }
class CanyonAdelante : public testing::TestWithParam<FlownCase> {};

TEST_P(CanyonAdelante, OpensTheFlightWithTheLastChosenPlane) {
  const FlownCase c = GetParam();
  auto r = RunReplay(std::string(kToBriefing) + c.clicks + "print CanyonPlaneChoice\nclick misioncanon.Image10\n" +
                     "print misioncanon1.vion\n");
  // The marker stops at "=" because the number differs from case to case. It cuts off the output
  // of the option clicks, leaving only what "ADELANTE" causes.
  std::vector<std::string> tail = After(r, "100 CanyonPlaneChoice=");
  const std::vector<std::string> expected = {
      "100 hide misioncanon",
      "100 show misioncanon1",
      "100 activate misioncanon1",
      "100 load misioncanon1.Image1 bmp/cuadro2.bmp",
      std::string("100 load misioncanon1.vion ") + c.picture,
      "100 play Form1.MediaPlayer1 playing",
      std::string("100 misioncanon1.vion left=0 top=200 width=196 height=40 visible=1 picture=") + c.picture,
      "100 end",
  };
  EXPECT_EQ(tail, expected);
}

// The third case goes back from Image9 to Image8, so the highest button winning instead of the
// last one would fail.
INSTANTIATE_TEST_SUITE_P(
    LastChoiceCounts, CanyonAdelante,
    testing::Values(FlownCase{"click misioncanon.Image6\n", "viones/iaidagger.bmp"},
                    FlownCase{"click misioncanon.Image6\nclick misioncanon.Image7\n", "viones/mig.bmp"},
                    FlownCase{"click misioncanon.Image9\nclick misioncanon.Image8\n", "viones/mirage50.bmp"},
                    FlownCase{"click misioncanon.Image7\nclick misioncanon.Image9\n", "viones/f15eagle.bmp"}),
    [](const auto& p) {
      const std::string picture = p.param.picture;  // "viones/NAME.bmp"
      // Drops the 7 characters of "viones/" and the 4 of ".bmp": "viones/mig.bmp" has 14
      // characters, so 3 remain, "mig". Test names may hold only letters, digits and underscores,
      // so the slash and the dot have to go.
      return picture.substr(7, picture.size() - 11);
    });

// The memo holds the focus on this screen; the quit key works all the same.
TEST(CanyonBriefing, LowerCaseSQuitsAndCapitalSDoesNot) {
  auto capital = RunReplay(std::string(kToBriefing) + "key S\nprint misioncanon\n");
  EXPECT_TRUE(capital.Has("100 misioncanon visible=1 active=1 left=200 top=112 width=632 height=449"));
  EXPECT_EQ(capital.lines.back(), "100 end");

  // The click on the memo comes first so that the key is pressed with the focus there.
  auto lower = RunReplay(std::string(kToBriefing) + "click misioncanon.Memo1\nkey s\nprint misioncanon\n");
  // The quit must be the last line: the print after the key yields nothing, and the usual "end"
  // does not appear.
  EXPECT_EQ(lower.lines.back(), "100 quit 0");
  EXPECT_EQ(lower.exitCode, 0);
}

}  // namespace
