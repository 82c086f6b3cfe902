#include "platform/window_driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/desktop_shot.h"
#include "platform/keyboard_input.h"
#include "platform/surface_canvas.h"
#include "platform/wait.h"
#include "platform/window_paint.h"
#include "platform/window_scale.h"
#include "platform/window_system.h"
#include "toolkit/keys.h"
#include "toolkit/text_layout.h"

namespace platform {

namespace {

Uint32 FlagsFor(tk::BorderKind kind) {
  switch (kind) {
    case tk::BorderKind::None: return SDL_WINDOW_BORDERLESS;
    case tk::BorderKind::Dialog: return 0;
    case tk::BorderKind::Sizeable: return SDL_WINDOW_RESIZABLE;
  }
  return 0;
}

// Window pixels to the game's own, rounding down.
tk::Point GamePoint(int x, int y, int scale) {
  const auto down = [scale](int v) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); };
  return {down(x), down(y)};
}

}  // namespace

WindowDriver::WindowDriver(tk::Application& app, SdlBackend& backend)
    : app_(app), backend_(backend), keyboard_(app), gamepad_(app) {
  // SDL stamps events in whole milliseconds of the same clock as its precise
  // counter: start both at the turn of a millisecond (within 1 ms), so that
  // an event's stamp and the precise clock read alike.
  const Uint64 ticks = SDL_GetTicks64();
  while ((startTicks_ = SDL_GetTicks64()) == ticks) {
  }
  startCount_ = SDL_GetPerformanceCounter();
  countsPerMs_ = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
  WatchWindowSystem();
  // A click that brings a window to the front is a click for it too: the
  // first click on a screen just shown must not be lost to the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  std::string complaint;
  const tk::Rect area = app_.BoxArea();  // the game's own screens all sit there
  const WindowPlacement placement = PlaceGameArea(ReadScaleHints(), area, complaint);
  if (!complaint.empty()) std::fprintf(stderr, "tarnu: %s\n", complaint.c_str());
  scale_ = placement.scale;
  shift_ = {placement.origin.x - area.left * scale_, placement.origin.y - area.top * scale_};
  SDL_Rect desktop{0, 0, 1024, 768};
  if (SDL_GetDisplayBounds(0, &desktop) == 0) app_.desktop = {desktop.w / scale_, desktop.h / scale_};
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) frameMs_ = std::max(1, 1000 / mode.refresh_rate);
  app_.OnBoxesChanged = [this] { boxesChanged_ = true; };
  gamepad_.Mapping().OnPointerMoved = [this](tk::Point p) { WarpPointer(p); };
  SDL_StartTextInput();
}

WindowDriver::~WindowDriver() {
  app_.OnBoxesChanged = nullptr;
  for (BoxWindow& b : boxWindows_) Destroy(b.window, b.frame);
  for (auto& [s, w] : windows_) Destroy(w.window, w.frame);
  if (icon_) SDL_FreeSurface(icon_);
}

void WindowDriver::Destroy(SDL_Window*& window, SDL_Surface*& frame) {
  if (frame) SDL_FreeSurface(frame);
  if (window) DestroyWithoutWaiting(window);
  frame = nullptr;
  window = nullptr;
}

void WindowDriver::SetIcon(const unsigned char* bmp, std::size_t size) {
  if (icon_) SDL_FreeSurface(icon_);
  icon_ = SDL_LoadBMP_RW(SDL_RWFromConstMem(bmp, static_cast<int>(size)), 1);
  for (auto& [s, w] : windows_) SDL_SetWindowIcon(w.window, icon_);
}

std::int64_t WindowDriver::Clock() const { return static_cast<std::int64_t>(std::floor(PreciseClock())); }

double WindowDriver::PreciseClock() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCount_) / countsPerMs_;
}

std::int64_t WindowDriver::ArrivalOf(const SDL_Event& e) const {
  // The stamp is 32 bits of SDL's ticks: the difference survives its wrap
  // (and an event stamped before the start comes out before 0).
  return static_cast<Sint32>(e.common.timestamp - static_cast<Uint32>(startTicks_));
}

SDL_Rect WindowDriver::DesktopPlace(tk::Rect r) const {
  return {shift_.x + r.left * scale_, shift_.y + r.top * scale_, r.width * scale_, r.height * scale_};
}

SDL_Window* WindowDriver::WindowOf(const tk::Screen& s) const {
  auto it = windows_.find(&s);
  return it == windows_.end() ? nullptr : it->second.window;
}

tk::Screen* WindowDriver::ScreenOf(Uint32 id) const {
  for (auto& [s, w] : windows_)
    if (SDL_GetWindowID(w.window) == id) return const_cast<tk::Screen*>(s);
  return nullptr;
}

int WindowDriver::BoxOf(Uint32 id) const {
  for (std::size_t i = 0; i < boxWindows_.size(); ++i)
    if (boxWindows_[i].window && SDL_GetWindowID(boxWindows_[i].window) == id) return static_cast<int>(i);
  return -1;
}

void WindowDriver::SyncWindows() {
  SyncScreenWindows();
  tk::Screen* active = app_.ActiveScreen();
  if (active != raised_) {
    raised_ = active;
    // Only a window the window system shows can be given the focus.
    if (SDL_Window* w = active ? WindowOf(*active) : nullptr; w && CanTakeFocus(w)) SDL_RaiseWindow(w);
  }
  if (boxesChanged_) {
    boxesChanged_ = false;
    SyncBoxWindows();
  } else {
    FollowBoxMaps();
  }
}

// Windows to show are shown before those to hide are hidden. A screen that
// changes at a mouse press (a double click) keeps its window on the desktop,
// under the next one, until the press is over: the window system gives the
// release to the window that took the press, and would lose it if that
// window went first; SDL, still counting the button as held, would then let
// the next press on the new screen go unseen.
void WindowDriver::SyncScreenWindows() {
  for (const bool showing : {true, false}) {
    for (tk::Screen* s : app_.Screens()) {
      if (s->Visible() == showing) SyncScreenWindow(*s);
    }
  }
}

void WindowDriver::SyncScreenWindow(tk::Screen& s) {
  auto found = windows_.find(&s);
  if (found != windows_.end() && s.Visible() != found->second.shown && !WindowAlive(found->second.window)) {
    // Destroyed from outside before we heard of it: a new one takes its place.
    Destroy(found->second.window, found->second.frame);
    windows_.erase(found);
    found = windows_.end();
  }
  if (found == windows_.end()) {
    if (!s.Visible()) return;
    // The program is listed under the application's title; framed windows show their caption.
    const std::string title = s.Border() == tk::BorderKind::None ? app_.Title() : s.Caption();
    const SDL_Rect place = DesktopPlace(s.Bounds());
    SDL_Window* w = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                     FlagsFor(s.Border()) | SDL_WINDOW_HIDDEN);
    if (w == nullptr) return;
    if (icon_) SDL_SetWindowIcon(w, icon_);
    found = windows_.emplace(&s, ScreenWindow{}).first;
    found->second.window = w;
  }
  ScreenWindow& w = found->second;
  if (s.Visible() != w.shown) {
    if (!s.Visible() && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0) return;  // once the press is over
    w.shown = s.Visible();
    if (w.shown) {
      w.map = {};
      s.Invalidate();
    } else if (w.map.waiting) {
      // A window manager may still carry out the map it was asked for: the
      // window goes instead, and a new one comes when the screen shows again.
      Destroy(w.window, w.frame);
      windows_.erase(found);
      return;
    } else {
      HideWithoutWaiting(w.window);
    }
  }
  if (w.shown) FollowMap(w.window, w.map);
}

// A window asked to show, until it is on the desktop: its state is looked at
// on every turn of the loop, and the request sent again each second.
void WindowDriver::FollowMap(SDL_Window* window, PendingMap& map) {
  if (!map.waiting) return;
  const std::int64_t now = Clock();
  const bool ask = !map.asked || now - map.askedAt >= kMapAskedAgainMs;
  if (ask) map.asked = true, map.askedAt = now;
  map.waiting = !ShowWithoutWaiting(window, ask);
}

void WindowDriver::SyncBoxWindows() {
  const auto& boxes = app_.Boxes();
  while (boxWindows_.size() > boxes.size()) {
    Destroy(boxWindows_.back().window, boxWindows_.back().frame);
    boxWindows_.pop_back();
  }
  boxWindows_.resize(boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const tk::MessageBox& box = boxes[i];
    BoxWindow& b = boxWindows_[i];
    if (b.window == nullptr) {
      const std::string title = box.kind == tk::MessageBox::Kind::StartupFailure ? "Application Error" : box.title;
      const SDL_Rect place = DesktopPlace(box.bounds);
      b.window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h,
                                  SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_HIDDEN);
      if (b.window == nullptr) continue;
      if (icon_) SDL_SetWindowIcon(b.window, icon_);
      b.map = {};
    }
    PaintWindow(b.window, b.frame, scale_, [&](SDL_Surface* target) { RenderBox(box, target, backend_); });
  }
  FollowBoxMaps();
  // The topmost box takes the keys; with the last one closed, the game's
  // window beneath it takes them back.
  SDL_Window* top = boxWindows_.empty() ? nullptr : boxWindows_.back().window;
  if (top == nullptr && app_.ActiveScreen()) top = WindowOf(*app_.ActiveScreen());
  if (top) RaiseWithFocus(top);
}

void WindowDriver::FollowBoxMaps() {
  for (BoxWindow& b : boxWindows_)
    if (b.window) FollowMap(b.window, b.map);
}

void WindowDriver::Present(bool force) {
  const std::int64_t now = Clock();
  if (!force && now - lastPresent_ < frameMs_) return;
  const double began = PreciseClock();
  bool any = false;
  for (auto& [s, w] : windows_) {
    tk::Screen* screen = const_cast<tk::Screen*>(s);
    if (!screen->Visible() || !screen->Dirty()) continue;
    PaintScreenWindow(w.window, w.frame, scale_, *screen, backend_);
    any = true;
  }
  if (!any) return;
  lastPresent_ = now;
  presentMs_ = 0.8 * presentMs_ + 0.2 * (PreciseClock() - began);
  if (OnFirstPresent) std::exchange(OnFirstPresent, nullptr)();
}

// A window destroyed by another program is as good as closed by the player;
// if its screen or box is still to be seen, a new window takes its place.
void WindowDriver::LoseDestroyedWindow(const SDL_Event& e) {
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (!DestroyedBy(e, it->second.window)) continue;
    tk::Screen* s = const_cast<tk::Screen*>(it->first);
    Destroy(it->second.window, it->second.frame);
    windows_.erase(it);
    if (raised_ == s) raised_ = nullptr;
    app_.CloseWindow(*s);
    return;
  }
  for (std::size_t i = 0; i < boxWindows_.size(); ++i) {
    if (!DestroyedBy(e, boxWindows_[i].window)) continue;
    Destroy(boxWindows_[i].window, boxWindows_[i].frame);
    boxesChanged_ = true;
    if (i + 1 == boxWindows_.size()) app_.PressOk();
    return;
  }
}

void WindowDriver::WarpPointer(tk::Point desktop) {
  SDL_Window* window = nullptr;
  tk::Rect area;
  if (app_.BoxOpen() && !boxWindows_.empty()) {
    window = boxWindows_.back().window;
    area = app_.Boxes().back().bounds;
  } else if (tk::Screen* s = app_.ActiveScreen()) {
    window = WindowOf(*s);
    area = s->Bounds();
  }
  if (window == nullptr) return;
  constexpr std::size_t kWarpsAwaited = 64;
  if (warps_.size() == kWarpsAwaited) warps_.pop_front();
  warps_.push_back(desktop);
  SDL_WarpMouseInWindow(window, (desktop.x - area.left) * scale_ + scale_ / 2, (desktop.y - area.top) * scale_ + scale_ / 2);
}

void WindowDriver::Refresh() {
  SyncWindows();
  Present(false);
}

void WindowDriver::Handle(const SDL_Event& e) {
  if (keyboard_.Handle(e) || gamepad_.Handle(e)) return;
  switch (e.type) {
    case SDL_WINDOWEVENT: {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        if (BoxOf(e.window.windowID) >= 0) {
          if (BoxOf(e.window.windowID) == static_cast<int>(boxWindows_.size()) - 1) app_.PressOk();
        } else if (tk::Screen* s = ScreenOf(e.window.windowID)) {
          app_.CloseWindow(*s);
        }
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        // The player brought another of our windows to the front (its title bar, the task list).
        if (tk::Screen* s = ScreenOf(e.window.windowID)) app_.BringToFront(*s);
      } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
        // The pointer left the window: a control holding the capture sees it go.
        if (tk::Screen* s = ScreenOf(e.window.windowID); s && app_.Capture()) app_.MoveMouse(*s, {-1, -1});
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (tk::Screen* s = ScreenOf(e.window.windowID)) s->Invalidate();
        if (BoxOf(e.window.windowID) >= 0) boxesChanged_ = true;
      }
      break;
    }
    case SDL_SYSWMEVENT: LoseDestroyedWindow(e); break;
    case SDL_QUIT:
      // Closing windows arrives as window events; a quit event is the system
      // asking the program to end (a terminal's Ctrl+C, a logout): end cleanly.
      app_.EndAsked();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const tk::Point p = GamePoint(e.button.x, e.button.y, scale_);
      const int box = BoxOf(e.button.windowID);
      if (box >= 0) {
        // Only the topmost box takes input.
        const bool top = box == static_cast<int>(boxWindows_.size()) - 1;
        const bool onOk = top && app_.Boxes()[static_cast<std::size_t>(box)].OkButton().Contains(p);
        if (e.type == SDL_MOUSEBUTTONDOWN) okPressed_ = onOk;
        else if (okPressed_ && onOk) okPressed_ = false, app_.PressOk();
        break;
      }
      tk::Screen* s = ScreenOf(e.button.windowID);
      if (s == nullptr) break;
      const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        app_.PressMouse(*s, p, e.button.clicks, shift);
      else
        app_.ReleaseMouse(*s, p);
      break;
    }
    case SDL_MOUSEMOTION: {
      tk::Screen* s = ScreenOf(e.motion.windowID);
      if (s == nullptr) break;
      const tk::Point p = GamePoint(e.motion.x, e.motion.y, scale_);
      const tk::Point desktop{s->Bounds().left + p.x, s->Bounds().top + p.y};
      const auto warp = std::find_if(warps_.begin(), warps_.end(),
                                     [desktop](tk::Point w) { return w.x == desktop.x && w.y == desktop.y; });
      if (warp != warps_.end()) {
        warps_.erase(warps_.begin(), warp + 1);  // the pad's move: the game has had it
        break;
      }
      gamepad_.Mapping().PointerAt(desktop);
      if (e.motion.state & SDL_BUTTON_LMASK)
        app_.DragMouse(*s, p);
      else
        app_.MoveMouse(*s, p);
      break;
    }
    default: break;
  }
}

bool WindowDriver::TimerDueWithin(double ms) const {
  std::int64_t due = 0;
  return app_.NextDue(due) && static_cast<double>(clock_.WallTime(due)) - PreciseClock() < ms;
}

void WindowDriver::Step(std::int64_t until) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) arrived_.push_back(e);
  std::vector<tk::RealTimeClock::Input> inputs;
  inputs.reserve(arrived_.size());
  for (const SDL_Event& event : arrived_) inputs.push_back({ArrivalOf(event), [this, event] { Handle(event); }});
  arrived_.clear();
  // Read after the events, so that none arrived after it.
  clock_.HandOver(app_, Clock(), inputs, until);
  SyncWindows();
  // A frame never holds up a tick: when a timer falls due before a present
  // would be done, the tick goes first and the frame right after it, at
  // worst one frame late.
  if (!TimerDueWithin(presentMs_) || Clock() - lastPresent_ >= 2 * frameMs_) Present(false);
}

// The connection to the X server, when the windows live there: waiting on
// it directly gives one sleep to the microsecond per turn of the loop.
int WindowDriver::WindowSystemFd() {
  if (windowSystemFd_ == -2 && !windows_.empty()) windowSystemFd_ = platform::WindowSystemFd(windows_.begin()->second.window);
  return windowSystemFd_ < 0 ? -1 : windowSystemFd_;
}

// Timers fire on time to a fraction of a millisecond, and each turn of the
// loop asks the window system for its news once: on this machine class every
// wake-up and every look at the connection costs more than the work of a
// tick.
void WindowDriver::Wait(std::int64_t until) {
  if (app_.QuitRequested()) return;
  std::int64_t wakeGame = until;
  std::int64_t due = 0;
  if (app_.NextDue(due)) wakeGame = std::min(wakeGame, due);
  double wake = static_cast<double>(clock_.WallTime(wakeGame));
  bool dirty = false;
  for (tk::Screen* s : app_.Screens()) dirty = dirty || (s->Visible() && s->Dirty());
  if (dirty) wake = std::min(wake, static_cast<double>(lastPresent_ + frameMs_));
  wake = std::min(wake, PreciseClock() + 1000.0);
  SDL_Event e;
  if (SDL_PollEvent(&e)) {  // what is queued already; sends our requests too
    arrived_.push_back(e);
    return;
  }
  const double left = wake - PreciseClock();
  if (left <= 0) return;
  if (const int fd = WindowSystemFd(); fd >= 0) {
    platform::WaitForConnection(fd, left);
    return;
  }
  // No connection to watch: SDL's wait counts whole milliseconds and may wake
  // up to one late, so it is asked to wake a little early and the last
  // stretch is slept to the microsecond.
  constexpr double kPreciseTailMs = 2.0;
  if (left > kPreciseTailMs && SDL_WaitEventTimeout(&e, static_cast<int>(left - kPreciseTailMs))) {
    arrived_.push_back(e);
    return;
  }
  const double tail = wake - PreciseClock();
  if (tail > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(tail));
}

void WindowDriver::Loop(std::int64_t until) {
  while (!app_.QuitRequested() && app_.Now() < until) {
    Step(until);
    if (app_.Now() < until) Wait(until);
  }
}

void WindowDriver::RunUntil(std::int64_t until) {
  Loop(until);
  SyncWindows();
  Present(true);
}

int WindowDriver::Run() {
  while (!app_.QuitRequested()) {
    Step();
    Wait();
  }
  return app_.ExitCode();
}

void WindowDriver::ShowStartupFailure(const std::string& message) {
  // The screens could not be created: a box of our own, then the program ends.
  SdlBackend backend(false);
  tk::MessageBox box;
  box.kind = tk::MessageBox::Kind::StartupFailure;
  box.title = "Application Error";
  box.text = message;
  try {
    box.Layout(backend, {0, 0, 1024, 768}, 0);
  } catch (const std::exception&) {
    // Our own fonts cannot draw it (one of them is the fault): the system's box.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Application Error", message.c_str(), nullptr);
    return;
  }
  WatchWindowSystem();
  std::string complaint;
  const int scale = PlaceGameArea(ReadScaleHints(), {0, 0, box.bounds.width, box.bounds.height}, complaint).scale;
  SDL_Window* w = SDL_CreateWindow("Application Error", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   box.bounds.width * scale, box.bounds.height * scale, 0);
  if (w == nullptr) return;
  SDL_Surface* frame = nullptr;
  bool done = false;
  bool pressed = false;
  while (!done) {
    PaintWindow(w, frame, scale, [&](SDL_Surface* target) { RenderBox(box, target, backend); });
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) break;
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) done = true;
    if (e.type == SDL_KEYDOWN && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_SPACE ||
                                  e.key.keysym.sym == SDLK_ESCAPE))
      done = true;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
      const bool onOk = box.OkButton().Contains(GamePoint(e.button.x, e.button.y, scale));
      if (e.type == SDL_MOUSEBUTTONDOWN) pressed = onOk;
      else if (pressed && onOk) done = true;
    }
  }
  Destroy(w, frame);
}

}  // namespace platform
