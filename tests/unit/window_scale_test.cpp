// The factor the windows are drawn at: forced by TARNU_SCALE, else the
// desktop's scale rounded to a whole number and lowered until the game's
// windows (far corner at 832, 561) fit the display.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_scale.h"

namespace {

using platform::ScaleHints;

struct Case {
  const char* what;
  ScaleHints hints;
  int factor;
  bool complains = false;
};

constexpr int kFullHdW = 1920, kFullHdH = 1080, kUhdW = 3840, kUhdH = 2160;

const Case kCases[] = {
    {"nothing known", {}, 1},
    {"an ordinary display", {"", "", 0, 96.0f, kFullHdW, kFullHdH}, 1},
    {"forced", {"2", "", 0, 96.0f, 1024, 768}, 2, false},
    {"forced beyond the display", {"3", "", 0, 96.0f, 1024, 768}, 3, false},
    {"forced 1 on a dense desktop", {"1", "2", 192, 192.0f, kUhdW, kUhdH}, 1},
    {"forced nonsense falls back", {"two", "2", 0, 0, kUhdW, kUhdH}, 2, true},
    {"forced zero falls back", {"0", "", 0, 0, kUhdW, kUhdH}, 1, true},
    {"forced with a sign falls back", {"+2", "", 0, 0, kUhdW, kUhdH}, 1, true},
    {"forced too large falls back", {"9", "", 0, 0, kUhdW, kUhdH}, 1, true},
    {"GDK_SCALE", {"", "2", 0, 96.0f, kUhdW, kUhdH}, 2},
    {"GDK_SCALE before Xft.dpi", {"", "3", 96, 96.0f, kUhdW, kUhdH}, 3},
    {"Xft.dpi 192", {"", "", 192, 96.0f, kUhdW, kUhdH}, 2},
    {"Xft.dpi 120 rounds down", {"", "", 120, 96.0f, kUhdW, kUhdH}, 1},
    {"Xft.dpi 144 rounds up", {"", "", 144, 96.0f, kUhdW, kUhdH}, 2},
    {"Xft.dpi before the display's density", {"", "", 96, 200.0f, kUhdW, kUhdH}, 1},
    {"the display's density alone", {"", "", 0, 185.0f, kUhdW, kUhdH}, 2},
    {"too large for a full-HD display", {"", "2", 0, 0, kFullHdW, kFullHdH}, 1},
    {"lowered until it fits", {"", "", 384, 0, kUhdW, kUhdH}, 3},
};

TEST(WindowScale, ChosenFromTheHints) {
  for (const Case& c : kCases) {
    std::string complaint;
    EXPECT_EQ(platform::ChooseWindowScale(c.hints, 832, 561, complaint), c.factor) << c.what;
    EXPECT_EQ(!complaint.empty(), c.complains) << c.what << ": " << complaint;
  }
}

}  // namespace
