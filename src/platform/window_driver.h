// The real game loop: every visible screen and box is an SDL window; mouse
// and typed characters become toolkit input, each at the moment SDL stamped
// it; the game's time follows the wall clock (toolkit/real_time_clock.h).
// One turn of the loop is a step (hand over everything due by now, present)
// and a wait (sleep until the next tick, frame or input); a browser calls the
// step once per animation frame and lets the page do the waiting.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gamepad_input.h"
#include "platform/keyboard_input.h"
#include "platform/sdl_backend.h"
#include "toolkit/application.h"
#include "toolkit/real_time_clock.h"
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
  // Milliseconds since the driver started: the wall clock.
  std::int64_t Clock() const;
  // The same clock to a fraction of a millisecond (how late a tick really was).
  double PreciseClock() const;
  // How the game's time stands against the wall clock.
  const tk::RealTimeClock& GameClock() const { return clock_; }
  // Runs until the quit request is taken; returns the exit code.
  int Run();
  // One step: hands the game every input that came and every tick due by
  // now, in order of game time and never beyond game time `until`; brings
  // the windows in line and presents when a frame is due. Never waits.
  void Step(std::int64_t until = tk::RealTimeClock::kForever);
  // Sleeps until the next tick (not beyond game time `until`) or frame is
  // due, or input arrives.
  void Wait(std::int64_t until = tk::RealTimeClock::kForever);
  // Steps and waits until the game's time reaches `until` (ticks due then
  // included) or the game quits, then brings the windows up to date.
  void RunUntil(std::int64_t until);
  // The same loop, without the final refresh: frames come at their own pace.
  void Loop(std::int64_t until);
  // Brings the windows in line with the screens and boxes, and presents.
  void Refresh();
  SDL_Window* WindowOf(const tk::Screen& s) const;
  // Called once, right after the first frame has been presented (the sound
  // device opens then; the start-up benchmark ends there).
  std::function<void()> OnFirstPresent;

  // A box of its own before any screen exists; returns when OK is pressed.
  static void ShowStartupFailure(const std::string& message);

 private:
  bool TimerDueWithin(double ms) const;
  int WindowSystemFd();
  // The wall time SDL stamped on an event.
  std::int64_t ArrivalOf(const SDL_Event& e) const;
  void Handle(const SDL_Event& e);
  void SyncWindows();
  void SyncScreenWindows();
  void SyncScreenWindow(tk::Screen& s);
  void SyncBoxWindows();
  void Present(bool force);
  void LoseDestroyedWindow(const SDL_Event& e);
  tk::Screen* ScreenOf(Uint32 windowId) const;
  // Puts the mouse pointer where a pad moved it (desktop coordinates of the game).
  void WarpPointer(tk::Point desktop);
  int BoxOf(Uint32 windowId) const;

  // A window asked to show that is not on the desktop yet (the window
  // system is never waited for: see ShowWithoutWaiting).
  struct PendingMap {
    bool waiting = true;
    bool asked = false;
    std::int64_t askedAt = 0;
  };
  static constexpr std::int64_t kMapAskedAgainMs = 1000;
  // A screen's window: shown is what was last asked of the window system,
  // not what it reports (a window manager unmaps windows while it takes
  // them over).
  struct ScreenWindow {
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
    bool shown = false;
    PendingMap map;
  };
  struct BoxWindow {
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
    PendingMap map;
  };
  void FollowMap(SDL_Window* window, PendingMap& map);
  void FollowBoxMaps();
  static void Destroy(SDL_Window*& window, SDL_Surface*& frame);

  tk::Application& app_;
  SdlBackend& backend_;
  // The start of the wall clock, in SDL's ticks and in its precise counter,
  // taken at the same moment so that the two agree.
  Uint64 startTicks_ = 0;
  Uint64 startCount_ = 0;
  double countsPerMs_ = 1e6;
  tk::RealTimeClock clock_;
  // What the wait took from SDL's queue, for the next step.
  std::vector<SDL_Event> arrived_;
  SDL_Surface* icon_ = nullptr;
  int scale_ = 1;  // screen pixels per game pixel
  // Where a place in the game's own pixels is on the desktop: scaled, then
  // shifted so that the game area lies in the usable part of the display.
  tk::Point shift_;
  SDL_Rect DesktopPlace(tk::Rect r) const;
  std::map<const tk::Screen*, ScreenWindow> windows_;
  std::vector<BoxWindow> boxWindows_;
  bool boxesChanged_ = true;
  const tk::Screen* raised_ = nullptr;
  KeyboardInput keyboard_;
  GamepadInput gamepad_;
  // Where a pad put the pointer, for motion events SDL has yet to report:
  // those are the pad's own moves, not the mouse's (desktop coordinates).
  std::deque<tk::Point> warps_;
  bool okPressed_ = false;
  std::int64_t lastPresent_ = -1000;
  int windowSystemFd_ = -2;  // the X connection to sleep on; -1: none, -2: not looked for yet
  int frameMs_ = 16;
  double presentMs_ = 1.0;  // how long a present takes, as of late
};

}  // namespace platform
