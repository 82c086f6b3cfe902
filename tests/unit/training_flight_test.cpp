// The training flight as the player flies it: from the menu through the
// briefing to free flight, through tarnu-replay.
#include <gtest/gtest.h>

#include "replay_harness.h"

using testing_support::RunReplay;

namespace {

// Menu -> briefing -> F-4 -> free flight, at time 100.
const char* const kToFlight =
    "wait 100\n"
    "dblclick Form1.Label1\n"
    "click Form2.Image4\n"
    "click Form2.Image6\n";

}  // namespace

TEST(TrainingFlight, FirstClimbLagsThePictureOnePress) {
  auto r = RunReplay(std::string(kToFlight) +
                     "key a\nprint Form3.Image2\nprint TrainingPlaneTop\nprint Form3.Altura\n"
                     "key a\nprint Form3.Image2\nprint TrainingPlaneTop\n");
  EXPECT_TRUE(r.Has("100 Form3.Image2 left=1 top=200 width=201 height=41 visible=1 picture=viones/f4.bmp"));
  EXPECT_TRUE(r.Has("100 TrainingPlaneTop=195"));
  EXPECT_NE(r.Matching("Form3.Altura").at(0).find("caption=\"Ascenso\" color=#00ff00"), std::string::npos);
  EXPECT_TRUE(r.Has("100 Form3.Image2 left=1 top=195 width=201 height=41 visible=1 picture=viones/f4.bmp"));
  EXPECT_TRUE(r.Has("100 TrainingPlaneTop=190"));
}
