// A gamepad plays the game as the keys and clicks it stands for: each pad
// script prints the same trace, line for line, as the script of a player
// with a mouse and a keyboard doing the same at the same moments.
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "replay_harness.h"

namespace {

using testing_support::Repeat;
using testing_support::RunReplay;

// The training flight, from the menu, with the mouse.
const std::string kToTraining = "wait 100\ndblclick Form1.Label1\nclick Form2.Image4\nclick Form2.Label4\n";
// A held key: typed at once, again after 500 ms, then every 33 ms; `repeats` repeats.
std::string Held(const std::string& key, int repeats) {
  return "key " + key + "\nwait 500\n" + Repeat("key " + key + "\nwait 33\n", repeats);
}

struct Case {
  const char* what;
  std::string pad;
  std::string keys;
};

const Case kCases[] = {
    {"menu to the flight by pointer and double click",
     // The pointer starts in the middle of the menu (316, 224): 67 pixels left at the
     // steady pace reach "ENTRENAMIENTO DE PILOTOS", then the F-4 and "VUELO LIBRE",
     // the last stretch at the faster pace of a held push, by the stick and the D-pad.
     "wait 100\npad down dpleft\nwait 460\npad up dpleft\npad press a\nwait 100\npad press a\nwait 100\n"
     "pad down dpright\nwait 260\npad up dpright\npad down dpup\nwait 550\npad up dpup\npad press a\nwait 100\n"
     "pad axis leftx 32767\npad down dpdown\nwait 864\npad axis leftx 0\nwait 128\npad up dpdown\npad press a\n"
     "wait 100\nprint Form3\n",
     "wait 560\nclick Form1.Label1\nwait 100\ndblpress Form1.Label1\nwait 910\nclick Form2.Image4\nwait 1092\n"
     "click Form2.Label4\nwait 100\nprint Form3\n"},
    {"up held climbs as a held a",
     kToTraining + "wait 200\npad down dpup\nwait 1000\npad up dpup\nwait 500\nprint TrainingPlaneTop\n",
     kToTraining + "wait 200\n" + Held("a", 16) + "wait 472\nprint TrainingPlaneTop\n"},
    {"the stick tilted past half way down dives as a held z and lets go near the middle",
     kToTraining + "pad axis lefty 12000\nwait 100\npad axis lefty 20000\nwait 600\npad axis lefty 13000\nwait 100\n"
                   "pad axis lefty 9000\nwait 300\nprint TrainingPlaneTop\n",
     kToTraining + "wait 100\n" + Held("z", 7) + "wait 269\nprint TrainingPlaneTop\n"},
    {"the shoulders step the engine and the training stops at 5",
     kToTraining + Repeat("pad press rightshoulder\nwait 50\n", 5) + "pad press leftshoulder\nwait 50\n" +
         "print Form3.velocidad\n",
     kToTraining + "key 2\nwait 50\nkey 3\nwait 50\nkey 4\nwait 50\nkey 5\nwait 50\nkey 5\nwait 50\nkey 4\nwait 50\n"
                   "print Form3.velocidad\n"},
    {"south is b and back quits",
     kToTraining + "wait 100\npad press a\nwait 100\npad press back\n",
     kToTraining + "wait 100\nkey b\nwait 100\nkey s\n"},
    {"east presses OK on the canyon's last notice",
     "wait 100\ndblclick Form1.Label2\nclick mision.Image3\nclick mision.Image4\nclick misioncanon.Image6\n"
     "click misioncanon.Image10\nwait 125000\npad press b\nwait 2000\n",
     "wait 100\ndblclick Form1.Label2\nclick mision.Image3\nclick mision.Image4\nclick misioncanon.Image6\n"
     "click misioncanon.Image10\nwait 125000\nok\nwait 2000\n"},
};

class PadFlight : public testing::TestWithParam<Case> {};

TEST_P(PadFlight, SameTraceAsKeysAndClicks) {
  const Case& c = GetParam();
  const auto pad = RunReplay(c.pad);
  const auto keys = RunReplay(c.keys);
  ASSERT_EQ(keys.exitCode, pad.exitCode) << pad.stderrText;
  EXPECT_TRUE(pad.Matching(" note ").empty()) << "keys script went wrong: " << testing::PrintToString(keys.lines);
  EXPECT_EQ(pad.lines, keys.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadFlight, testing::ValuesIn(kCases), testing_support::NamedByWhat());

}  // namespace
