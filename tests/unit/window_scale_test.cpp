// The factor the windows are drawn at and where the game area lands: forced
// by TARNU_SCALE, else the desktop's scale rounded to a whole number and
// lowered until the game area (632 x 449 at 200, 112) fits the usable part
// of the display; its own place scaled when that lies inside that part,
// else centred in it.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_scale.h"

namespace {

using platform::ScaleHints;

struct Case {
  const char* what;
  ScaleHints hints;
  int factor;
  tk::Point origin;
  bool complains = false;
};

constexpr tk::Rect kXga{0, 0, 1024, 768}, kFullHd{0, 0, 1920, 1080}, kUhd{0, 0, 3840, 2160};
// A full-HD display with a panel of 40 pixels along its top.
constexpr tk::Rect kFullHdUnderPanel{0, 40, 1920, 1040};

const Case kCases[] = {
    {"nothing known", {}, 1, {200, 112}},
    {"an ordinary display", {"", "", 0, 96.0f, kFullHd}, 1, {200, 112}},
    {"forced", {"2", "", 0, 96.0f, kUhd}, 2, {400, 224}},
    {"forced 2 on full HD: centred", {"2", "", 0, 96.0f, kFullHd}, 2, {328, 91}},
    {"forced beyond the display: its corner kept", {"3", "", 0, 96.0f, kXga}, 3, {0, 0}},
    {"forced 1 on a dense desktop", {"1", "2", 192, 192.0f, kUhd}, 1, {200, 112}},
    {"forced nonsense falls back", {"two", "2", 0, 0, kUhd}, 2, {400, 224}, true},
    {"forced zero falls back", {"0", "", 0, 0, kUhd}, 1, {200, 112}, true},
    {"forced with a sign falls back", {"+2", "", 0, 0, kUhd}, 1, {200, 112}, true},
    {"forced too large falls back", {"9", "", 0, 0, kUhd}, 1, {200, 112}, true},
    {"GDK_SCALE", {"", "2", 0, 96.0f, kUhd}, 2, {400, 224}},
    {"GDK_SCALE before Xft.dpi", {"", "3", 96, 96.0f, kUhd}, 3, {600, 336}},
    {"Xft.dpi 192", {"", "", 192, 96.0f, kUhd}, 2, {400, 224}},
    {"Xft.dpi 120 rounds down", {"", "", 120, 96.0f, kUhd}, 1, {200, 112}},
    {"Xft.dpi 144 rounds up", {"", "", 144, 96.0f, kUhd}, 2, {400, 224}},
    {"Xft.dpi before the display's density", {"", "", 96, 200.0f, kUhd}, 1, {200, 112}},
    {"the display's density alone", {"", "", 0, 185.0f, kUhd}, 2, {400, 224}},
    {"2x on a full-HD display, centred", {"", "2", 0, 0, kFullHd}, 2, {328, 91}},
    {"Xft.dpi 192 on full HD, centred", {"", "", 192, 96.0f, kFullHd}, 2, {328, 91}},
    {"3x lowered to 2x on full HD", {"", "3", 0, 0, kFullHd}, 2, {328, 91}},
    {"centred below a panel", {"2", "", 0, 0, kFullHdUnderPanel}, 2, {328, 111}},
    {"its own place, below a panel", {"1", "", 0, 0, kFullHdUnderPanel}, 1, {200, 112}},
    {"4x fits a 4K display centred", {"", "", 384, 0, kUhd}, 4, {656, 182}},
    {"lowered until it fits", {"", "", 480, 0, kUhd}, 4, {656, 182}},
};

TEST(WindowScale, ChosenFromTheHintsAndPlacedInTheUsableArea) {
  for (const Case& c : kCases) {
    std::string complaint;
    const platform::WindowPlacement p = platform::PlaceGameArea(c.hints, {200, 112, 632, 449}, complaint);
    EXPECT_EQ(p.scale, c.factor) << c.what;
    EXPECT_EQ(p.origin.x, c.origin.x) << c.what;
    EXPECT_EQ(p.origin.y, c.origin.y) << c.what;
    EXPECT_EQ(!complaint.empty(), c.complains) << c.what << ": " << complaint;
  }
}

}  // namespace
