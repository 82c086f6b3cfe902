// The desktop picture is painted whole at every composition: nothing of what
// the frame held before shows through (the page keeps one frame from picture
// to picture and paints the desktop's colour only around the largest
// window), whether the windows lie wholly on the frame or partly off it,
// with boxes over them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game_in_folder.h"
#include "painting_rounds.h"
#include "missions/canyon_flight.h"
#include "training/training_flight.h"
#include "missions/lines_flight.h"
#include "platform/desktop_repaint.h"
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
  game.Start();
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

// The page paints again only the parts of its picture that the windows want
// painted: over the picture before, they must give what painting it all
// gives, frame after frame of each flight (sprites moving, read-outs
// counting, the plane steered and the engine changed) and of the menus.
class PartialComposition : public DesktopComposition {
 protected:
  static constexpr tk::Point kOrigin{200, 112};
  void SetUp() override {
    shown = platform::CreateFrameBuffer(632, 449);
    whole = platform::CreateFrameBuffer(632, 449);
  }
  void TearDown() override {
    SDL_FreeSurface(shown);
    SDL_FreeSurface(whole);
  }
  // One frame: the parts to paint again painted over the last picture.
  void ExpectFrame(const std::string& what) {
    const std::vector<tk::Rect> parts = repaint.Parts();
    for (const tk::Rect& part : parts) platform::ComposeDesktop(app(), headless.backend(), shown, kOrigin, part);
    painted += parts.empty() ? 0 : 1;
    repaint.Painted();
    platform::ComposeDesktop(app(), headless.backend(), whole, kOrigin);
    ASSERT_EQ(std::memcmp(shown->pixels, whole->pixels, static_cast<std::size_t>(whole->pitch) * whole->h), 0)
        << what << ": a change was left out of the parts painted again";
  }
  platform::DesktopRepaint repaint{app(), {kOrigin.x, kOrigin.y, 632, 449}};
  SDL_Surface* shown = nullptr;
  SDL_Surface* whole = nullptr;
  int painted = 0;
};

TEST_F(PartialComposition, AFlightPaintedInPartsIsTheFlightPaintedWhole) {
  testing_support::PlayEachFlight(
      *this, [this](const std::string& what) { ExpectFrame(what); },
      [this](const char* flight) {
        EXPECT_GT(painted, 0) << flight << ": nothing moved in four seconds";
        painted = 0;
      });
}

TEST_F(PartialComposition, TheMenusPaintedInPartsAreTheMenusPaintedWhole) {
  testing_support::PlayTheMenus(*this, [this](const std::string& what) { ExpectFrame(what); });
}

}  // namespace
