// The desktop picture is painted whole at every composition: nothing of what
// the frame held before shows through (the page keeps one frame from picture
// to picture and paints the desktop's colour only around the largest
// window), whether the windows lie wholly on the frame or partly off it,
// with boxes over them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "game_in_folder.h"
#include "missions/lines_flight.h"
#include "platform/desktop_shot.h"
#include "records/records_screen.h"
#include "shell/about_screen.h"
#include "shell/main_menu.h"
#include "shell/screens.h"

namespace {

class DesktopComposition : public ::testing::Test, public testing_support::GameInFolder {
 protected:
  // The game area's 632 x 449 of the desktop from `origin`, composed over a
  // frame first filled with a colour of `shade`.
  std::vector<std::uint32_t> Composed(tk::Point origin, std::uint8_t shade) {
    SDL_Surface* frame = platform::CreateFrameBuffer(632, 449);
    SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, shade, 255 - shade, shade));
    platform::ComposeDesktop(app(), headless.backend(), frame, origin);
    const auto* first = static_cast<const std::uint32_t*>(frame->pixels);
    std::vector<std::uint32_t> pixels(first, first + frame->w * frame->h);
    SDL_FreeSurface(frame);
    return pixels;
  }
  // The game area where the page shows it, and two places where the
  // windows lie partly off the frame (beyond its right and bottom edges,
  // and before its left and top ones).
  void ExpectPaintedWhole(const char* what) {
    for (tk::Point origin : {tk::Point{200, 112}, tk::Point{0, 0}, tk::Point{420, 330}})
      EXPECT_EQ(Composed(origin, 0), Composed(origin, 255)) << what << ", from " << origin.x << "," << origin.y;
  }
};

TEST_F(DesktopComposition, PaintsEveryPixelWhateverTheFrameHeld) {
  ExpectPaintedWhole("the main menu");

  tarnu::About->Show();
  ExpectPaintedWhole("About over the menu");
  tarnu::About->Hide();

  std::filesystem::remove(folder / "RECORD.TXT");
  tarnu::Records->Show();
  ASSERT_FALSE(app().Boxes().empty()) << "no \"File not found.\" box over the records window";
  ExpectPaintedWhole("an error box over the records window");
}

TEST_F(DesktopComposition, PaintsEveryPixelOfAFlight) {
  tarnu::Form1->Hide();
  tarnu::misionlineas1->Show();
  Wait(2000);
  ExpectPaintedWhole("the enemy-lines flight");
}

}  // namespace
