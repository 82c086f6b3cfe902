// What a new picture changed within the part painted again: what the page
// puts on its canvas, so nothing may be missed and little else sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/desktop_shot.h"
#include "platform/frame_changes.h"
#include "rects_text.h"

namespace {

// 37 pixels a row: rows whose bytes are no whole number of words.
constexpr int kWidth = 37;
constexpr int kHeight = 40;
constexpr tk::Rect kWhole{0, 0, kWidth, kHeight};

// Owns both surfaces. They start as the same colour, so the only differences are those a test
// makes in `now`.
struct Pictures {
  SDL_Surface* before = platform::CreateFrameBuffer(kWidth, kHeight);
  SDL_Surface* now = platform::CreateFrameBuffer(kWidth, kHeight);
  Pictures() {
    SDL_FillRect(before, nullptr, 0x00336699);
    SDL_FillRect(now, nullptr, 0x00336699);
  }
  ~Pictures() {
    SDL_FreeSurface(before);
    SDL_FreeSurface(now);
  }
  // The pitch counts bytes and may include padding, so the row step is pitch / 4 four-byte pixels,
  // not kWidth. The XOR flips a single bit (0x00336699 becomes 0x00326699), the smallest change
  // there is; a second call on the same pixel would undo it.
  void Change(int x, int y) { static_cast<std::uint32_t*>(now->pixels)[y * (now->pitch / 4) + x] ^= 0x00010000; }
};

using testing_support::RectsText;

TEST(FrameChanges, BandsHoldEveryChangedPixelOfThePartAndLittleElse) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    // Left, top, width, height: {10, 10, 15, 15} ends at column and row 24, so a change at 30,30
    // is outside.
    tk::Rect part;
    // Left,top then width x height, upper band first. Rows 10 and 18, with seven equal rows
    // between, share a band: columns 4 to 20 make 17, rows 10 to 18 make 9. With eight between,
    // they split.
    const char* bands;
  } cases[] = {
      {"nothing changed", {}, kWhole, ""},
      {"one pixel", {{5, 7}}, kWhole, " 5,7 1x1"},
      {"a row's first and last pixels", {{0, 3}, {kWidth - 1, 3}}, kWhole, " 0,3 37x1"},
      {"the last pixel of the picture", {{kWidth - 1, kHeight - 1}}, kWhole, " 36,39 1x1"},
      {"rows close together: one band, as wide as both", {{20, 10}, {4, 18}}, kWhole, " 4,10 17x9"},
      {"rows far apart: a band each", {{20, 10}, {4, 19}}, kWhole, " 20,10 1x1 4,19 1x1"},
      {"only within the part", {{2, 2}, {20, 20}, {30, 30}}, {10, 10, 15, 15}, " 20,20 1x1"},
      {"the part's own edges", {{10, 10}, {24, 12}}, {10, 10, 15, 15}, " 10,10 15x3"},
      {"a part reaching past the picture", {{36, 39}}, {30, 30, 20, 20}, " 36,39 1x1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new pair for each case, so no change carries over.
    Pictures p;
    for (auto [x, y] : c.changed) p.Change(x, y);
    EXPECT_EQ(RectsText(platform::ChangedBands(p.before, p.now, c.part)), c.bands);
  }
}

TEST(FrameChanges, AWholeNewPictureIsOneBand) {
  Pictures p;
  SDL_FillRect(p.now, nullptr, 0x00ffffff);
  EXPECT_EQ(RectsText(platform::ChangedBands(p.before, p.now, kWhole)), " 0,0 37x40");
}

}  // namespace
