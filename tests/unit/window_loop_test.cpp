// The real window loop, on SDL's dummy video driver: input is handled at the
// time it arrives, so a timer that a click enables fires Interval ms after
// the click, not after the loop's last look at the clock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "platform/window_driver.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace {

class LoopScreen : public tk::Screen {
 public:
  LoopScreen() : tk::Screen("Bucle", {"Bucle", {0, 0, 100, 100}}) {}
  tk::Shape Shape1{*this, "Shape1", {10, 10, 40, 40}};
  tk::Timer Timer1{*this, "Timer1", {100, false}};
};

void PushClick(Uint32 windowId, int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = windowId;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
}

TEST(WindowLoop, AClickIsHandledAtTheTimeItArrives) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::SdlSystem sdl(platform::Mode::Windows);
  sdl.StartVideo();
  platform::SdlBackend backend(false);
  tk::Application app(backend);
  app.SetTitle("Tarnu");
  LoopScreen s;
  s.Show();
  platform::WindowDriver driver(app, backend);
  driver.Refresh();
  SDL_Window* window = driver.WindowOf(s);
  ASSERT_NE(window, nullptr) << SDL_GetError();

  std::int64_t clickedAt = -1;
  s.Shape1.OnClick = [&] {
    clickedAt = app.Now();
    s.Timer1.SetEnabled(true);
  };
  driver.RunUntil(driver.Clock() + 20);  // the loop has looked at the clock and stands idle
  SDL_Delay(60);
  const std::int64_t pushedAt = driver.Clock();
  PushClick(SDL_GetWindowID(window), 30, 30);
  driver.RunUntil(driver.Clock() + 20);

  ASSERT_GE(clickedAt, 0) << "the click arrived";
  EXPECT_GE(clickedAt, pushedAt) << "the handler ran at the time of the click";
  EXPECT_GE(s.Timer1.DueAt(), pushedAt + 100) << "the timer counts from the click";
}

}  // namespace
