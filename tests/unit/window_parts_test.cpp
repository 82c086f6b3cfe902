// The desktop's windows are painted again only where their screens changed,
// and only that goes to the screen: frame after frame of each flight and of
// the menus, at factor 1 and 2, what each window shows must be its screen
// painted whole, each of the game's pixels a square of the factor's size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "game_in_folder.h"
#include "painting_rounds.h"
#include "platform/desktop_shot.h"
#include "platform/surface_canvas.h"
#include "platform/window_paint.h"

namespace {

class WindowParts : public ::testing::TestWithParam<int>, public testing_support::GameInFolder {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    for (auto& [screen, w] : windows) {
      SDL_FreeSurface(w.frame);
      SDL_DestroyWindow(w.window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Every screen on show painted into its window as the game paints it, and
  // what the window shows against the screen painted whole.
  void ExpectWindows(const std::string& what) {
    const int scale = GetParam();
    for (tk::Screen* s : app().StackingOrder()) {
      Window& w = windows[s];
      if (w.window == nullptr) {
        w.window = SDL_CreateWindow(s->Name().c_str(), 0, 0, s->Bounds().width * scale, s->Bounds().height * scale,
                                    SDL_WINDOW_HIDDEN);
        ASSERT_NE(w.window, nullptr) << SDL_GetError();
        s->Invalidate();  // a new window: all of it
      }
      if (s->Dirty()) platform::PaintScreenWindow(w.window, w.frame, scale, *s, headless.backend());
      SDL_Surface* shown = SDL_GetWindowSurface(w.window);
      ASSERT_NE(shown, nullptr) << SDL_GetError();
      SDL_Surface* painted = platform::CreateFrameBuffer(s->Bounds().width, s->Bounds().height);
      platform::RenderScreen(*s, painted, headless.backend());
      SDL_Surface* whole = SDL_ConvertSurface(painted, shown->format, 0);
      SDL_FreeSurface(painted);
      ASSERT_NE(whole, nullptr) << SDL_GetError();
      int differ = 0;
      for (int y = 0; y < shown->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(shown->pixels) +
                                                                  y * shown->pitch);
        const auto* source = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(whole->pixels) +
                                                                     (y / scale) * whole->pitch);
        for (int x = 0; x < shown->w; ++x) differ += (row[x] & 0xffffff) != (source[x / scale] & 0xffffff);
      }
      SDL_FreeSurface(whole);
      ASSERT_EQ(differ, 0) << what << ": window " << s->Name() << " shows something else than its screen";
    }
  }
  struct Window {
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
  };
  std::map<tk::Screen*, Window> windows;
};

TEST_P(WindowParts, EachFlightShowsAsPaintedWhole) {
  testing_support::PlayEachFlight(*this, [this](const std::string& what) { ExpectWindows(what); });
}

TEST_P(WindowParts, TheMenusShowAsPaintedWhole) {
  testing_support::PlayTheMenus(*this, [this](const std::string& what) { ExpectWindows(what); });
  EXPECT_EQ(windows.size(), 2U) << "the menu and About";
}

INSTANTIATE_TEST_SUITE_P(Factors, WindowParts, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& factor) { return "x" + std::to_string(factor.param); });

}  // namespace
