// The game in a web page. The page has one canvas, and it shows the part of
// the desktop where the game's windows sit (kGameArea): every visible screen
// in its frame and stacking order, with the boxes on top, as the replay
// driver's desktop picture does. The browser calls Step once per animation
// frame: the input that arrived and every timer due up to now, in order of
// game time (toolkit/real_time_clock.h), then one frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/desktop_repaint.h"
#include "platform/gamepad_input.h"
#include "platform/keyboard_input.h"
#include "platform/sdl_backend.h"
#include "toolkit/application.h"
#include "toolkit/geometry.h"
#include "toolkit/real_time_clock.h"

namespace platform {

class PageDriver {
 public:
  static constexpr tk::Rect kGameArea{200, 112, 632, 449};

  PageDriver(tk::Application& app, SdlBackend& backend);
  ~PageDriver();
  PageDriver(const PageDriver&) = delete;
  PageDriver& operator=(const PageDriver&) = delete;

  // Milliseconds since the driver started: the wall clock.
  std::int64_t Clock() const;
  void Step();
  // A frame while something else drives the game (a replay script): input
  // is dropped, the canvas shows the game as it stands.
  void ShowOnly();
  // The canvas shows the game as it stands; input waits for the next Step.
  void Present();
  // The clock goes on from game time `now` (after a script moved it).
  void ContinueFrom(std::int64_t now);
  // How long, in wall milliseconds, nothing is due: the time to the next
  // timer (RealTimeClock::kForever when none runs), or 0 while a pad is
  // plugged in (the browser tells of a pad's buttons only when asked, so
  // every frame asks).
  std::int64_t IdleFor() const;
  // Called once, right after the first frame has been shown.
  std::function<void()> OnFirstPresent;

 private:
  // What the pointer is over, in desktop coordinates.
  struct Target {
    tk::Screen* screen = nullptr;  // a window's client area
    tk::Screen* frameOf = nullptr;  // a window's frame
    int box = -1;                   // a box (its index)
    tk::Point at;                   // relative to that client area or box
  };
  Target TargetAt(tk::Point desktop) const;
  void Handle(const SDL_Event& e);
  void Mouse(const SDL_Event& e, tk::Point desktop);
  // The wall time SDL stamped on an event.
  std::int64_t ArrivalOf(const SDL_Event& e) const;

  tk::Application& app_;
  SdlBackend& backend_;
  KeyboardInput keyboard_;
  GamepadInput gamepad_;
  Uint64 startTicks_ = 0;  // SDL's ticks at the start of the wall clock
  tk::RealTimeClock clock_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* frame_ = nullptr;  // the game area, composed
  SDL_Surface* shown_ = nullptr;  // what the canvas shows of it
  bool canvasStale_ = true;       // the canvas may show less than that
  DesktopRepaint repaint_{app_, kGameArea};
  // The pointer a pad moves: the page cannot move the mouse's, so the
  // canvas shows this one until the mouse moves again.
  bool padPointerShown_ = false;
  tk::Point padPointer_;
  // Where a press began: its release goes there, as a window system does.
  Target pressed_;
  bool okPressed_ = false;
};

}  // namespace platform
