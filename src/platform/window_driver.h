// The real game loop: every visible screen and box is an SDL window; mouse
// and typed characters become toolkit input; the loop sleeps until the next
// timer or input and presents at most once per display refresh.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl_backend.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace platform {

class WindowDriver {
 public:
  WindowDriver(tk::Application& app, SdlBackend& backend);
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  // The picture every window shows as its icon (a BMP file in memory).
  void SetIcon(const unsigned char* bmp, std::size_t size);
  // Screen pixels per pixel of the game (TARNU_SCALE, the desktop's scale).
  int Scale() const { return scale_; }
  // Milliseconds since the driver started: the application clock.
  std::int64_t Clock() const;
  // The same clock to a fraction of a millisecond (how late a tick really was).
  double PreciseClock() const;
  // Runs until the quit request is taken; returns the exit code.
  int Run();
  // Runs the loop until the clock reaches `until` or the game quits, then
  // brings the windows up to date.
  void RunUntil(std::int64_t until);
  // The same loop, without the final refresh: frames come at their own pace.
  void Loop(std::int64_t until);
  // Brings the windows in line with the screens and boxes, and presents.
  void Refresh();
  SDL_Window* WindowOf(const tk::Screen& s) const;
  // Called once, right after the first frame has been presented (start-up
  // benchmark).
  std::function<void()> OnFirstPresent;

  // A box of its own before any screen exists; returns when OK is pressed.
  static void ShowStartupFailure(const std::string& message);

 private:
  void Step(std::int64_t until);
  bool WaitForEvent(std::int64_t wake, SDL_Event& e);
  bool TimerDueWithin(double ms) const;
  int WindowSystemFd();
  void Handle(const SDL_Event& e);
  void SyncWindows();
  void SyncScreenWindows();
  void SyncScreenWindow(tk::Screen& s);
  void SyncBoxWindows();
  void Present(bool force);
  void LoseDestroyedWindow(const SDL_Event& e);
  tk::Screen* ScreenOf(Uint32 windowId) const;
  int BoxOf(Uint32 windowId) const;

  // A screen's window: shown is what was last asked of the window system,
  // not what it reports (a window manager unmaps windows while it takes
  // them over).
  struct ScreenWindow {
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
    bool shown = false;
  };
  struct BoxWindow {
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
  };
  static void Destroy(SDL_Window*& window, SDL_Surface*& frame);

  tk::Application& app_;
  SdlBackend& backend_;
  std::chrono::steady_clock::time_point start_;
  SDL_Surface* icon_ = nullptr;
  int scale_ = 1;  // screen pixels per game pixel
  std::map<const tk::Screen*, ScreenWindow> windows_;
  std::vector<BoxWindow> boxWindows_;
  bool boxesChanged_ = true;
  const tk::Screen* raised_ = nullptr;
  bool swallowSpace_ = false;
  bool okPressed_ = false;
  std::int64_t lastPresent_ = -1000;
  int windowSystemFd_ = -2;  // the X connection to sleep on; -1: none, -2: not looked for yet
  int frameMs_ = 16;
  double presentMs_ = 1.0;  // how long a present takes, as of late
};

}  // namespace platform
