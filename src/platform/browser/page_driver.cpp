#include "platform/browser/page_driver.h"

#include <emscripten.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop_repaint.h"
#include "platform/desktop_shot.h"
#include "platform/frame_changes.h"
#include "toolkit/frame.h"
#include "toolkit/screen.h"

namespace platform {

namespace {

tk::Point Relative(tk::Point p, const tk::Rect& r) { return {p.x - r.left, p.y - r.top}; }

// The part `left, top, w, h` of the frame's pixels (red, green, blue, alpha
// bytes) goes onto the page's canvas in one step, straight from the game's
// memory. The browser then draws again only that part of the page.
EM_JS(void, PutCanvasPixels, (const void* pixels, int width, int height, int left, int top, int w, int h), {
  const context = Module.canvas.getContext('2d');
  const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
  context.putImageData(new ImageData(bytes, width, height), 0, 0, left, top, w, h);
});

// Whether the canvas came back blank since last asked (the page hears it).
EM_JS(int, CanvasRestored, (), {
  const restored = Module.canvasRestored === true;
  Module.canvasRestored = false;
  return restored ? 1 : 0;
});

}  // namespace

PageDriver::PageDriver(tk::Application& app, SdlBackend& backend)
    : app_(app), backend_(backend), keyboard_(app), gamepad_(app), startTicks_(SDL_GetTicks64()) {
  gamepad_.Mapping().OnPointerMoved = [this](tk::Point p) {
    padPointer_ = p;
    padPointerShown_ = true;
    repaint_.PaintAll();
  };
  // The page's canvas is the one window; the desktop around it is the page.
  window_ = SDL_CreateWindow(app_.Title().c_str(), 0, 0, kGameArea.width, kGameArea.height, 0);
  if (window_ == nullptr) throw std::runtime_error(std::string("no canvas to draw on: ") + SDL_GetError());
  // Laid out as the canvas keeps its pixels, every one opaque: no copy in
  // between (SDL's own window surface would be copied pixel by pixel).
  frame_ = CreateFrameBuffer(kGameArea.width, kGameArea.height);
  shown_ = CreateFrameBuffer(kGameArea.width, kGameArea.height);
  if (frame_ == nullptr || shown_ == nullptr) {
    SDL_FreeSurface(frame_);
    SDL_FreeSurface(shown_);
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string("no frame to draw in: ") + SDL_GetError());
  }
  SDL_StartTextInput();
}

PageDriver::~PageDriver() {
  SDL_FreeSurface(frame_);
  SDL_FreeSurface(shown_);
  SDL_DestroyWindow(window_);
}

std::int64_t PageDriver::Clock() const { return static_cast<std::int64_t>(SDL_GetTicks64() - startTicks_); }

std::int64_t PageDriver::ArrivalOf(const SDL_Event& e) const {
  // The stamp is 32 bits of SDL's ticks: the difference survives its wrap.
  return static_cast<Sint32>(e.common.timestamp - static_cast<Uint32>(startTicks_));
}

// Finds what lies under a desktop point, front to back: message boxes first, then screens from the
// end of the stacking order. The first hit wins, so covered windows get nothing.
PageDriver::Target PageDriver::TargetAt(tk::Point desktop) const {
  Target t;
  const auto& boxes = app_.Boxes();
  for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i) {
    const tk::Rect b = boxes[static_cast<std::size_t>(i)].bounds;
    const tk::FrameMetrics f = tk::FrameFor(tk::BorderKind::Dialog);
    // A box's bounds leave out its frame, so the border and caption are added here. The point
    // stays relative to the inner bounds, which makes it negative on the caption.
    const tk::Rect outer{b.left - f.border, b.top - f.border - f.caption, b.width + 2 * f.border,
                         b.height + 2 * f.border + f.caption};
    if (outer.Contains(desktop)) {
      t.box = i;
      t.at = Relative(desktop, b);
      return t;
    }
  }
  const std::vector<tk::Screen*> order = app_.StackingOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    tk::Screen* s = *it;
    if (s->Bounds().Contains(desktop)) {
      t.screen = s;
      t.at = Relative(desktop, s->Bounds());
      return t;
    }
    if (s->OuterBounds().Contains(desktop)) {
      t.frameOf = s;
      // For a frame hit the point stays in desktop coordinates, unlike the two cases above.
      t.at = desktop;
      return t;
    }
  }
  return t;
}

void PageDriver::Mouse(const SDL_Event& e, tk::Point desktop) {
  const Target under = TargetAt(desktop);
  const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
  if (e.type == SDL_MOUSEMOTION) {
    // While the button is held, the window where the press began follows the pointer.
    const Target& to = (e.motion.state & SDL_BUTTON_LMASK) ? pressed_ : under;
    // Also drops a drag that began on a box, a frame or the bare desktop, since pressed_ then has
    // no screen.
    if (to.screen == nullptr) return;
    const tk::Point at = Relative(desktop, to.screen->Bounds());
    if (e.motion.state & SDL_BUTTON_LMASK)
      app_.DragMouse(*to.screen, at);
    else
      app_.MoveMouse(*to.screen, at);
    return;
  }
  if (e.button.button != SDL_BUTTON_LEFT) return;
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    pressed_ = under;
    if (under.box >= 0) {
      // Only the topmost box takes input: its OK button, or its close box.
      const bool top = under.box == static_cast<int>(app_.Boxes().size()) - 1;
      const tk::MessageBox& box = app_.Boxes()[static_cast<std::size_t>(under.box)];
      okPressed_ = top && (box.OkButton().Contains(under.at) ||
                           tk::CloseBox(box.bounds, tk::BorderKind::Dialog).Contains(desktop));
      return;
    }
    if (under.frameOf != nullptr) {
      // A title bar: the window comes to the front; its close box closes it on release.
      app_.BringToFront(*under.frameOf);
      return;
    }
    if (under.screen == nullptr) return;
    // While a box is open, a click must not reorder the screens behind it.
    if (under.screen != app_.ActiveScreen() && !app_.BoxOpen()) app_.BringToFront(*under.screen);
    app_.PressMouse(*under.screen, under.at, e.button.clicks, shift);
    return;
  }
  // Taken and cleared in one step, so the next press starts without an old target.
  const Target pressed = std::exchange(pressed_, Target{});
  if (pressed.box >= 0) {
    const bool same = under.box == pressed.box;
    // The box closes only if press and release both land on its OK button or close box; sliding
    // off before letting go cancels.
    if (okPressed_ && same) {
      const tk::MessageBox& box = app_.Boxes()[static_cast<std::size_t>(under.box)];
      if (box.OkButton().Contains(under.at) || tk::CloseBox(box.bounds, tk::BorderKind::Dialog).Contains(desktop))
        app_.PressOk();
    }
    okPressed_ = false;
    return;
  }
  if (pressed.frameOf != nullptr) {
    const tk::Rect close = tk::CloseBox(pressed.frameOf->Bounds(), pressed.frameOf->Border());
    if (close.Contains(desktop) && under.frameOf == pressed.frameOf) app_.CloseWindow(*pressed.frameOf);
    return;
  }
  // The release goes to the screen that got the press, even if the pointer has left it, so the
  // point may lie outside its bounds.
  if (pressed.screen != nullptr) app_.ReleaseMouse(*pressed.screen, Relative(desktop, pressed.screen->Bounds()));
}

namespace {

// A plain arrow, black with a white inside, its tip at `tip` of the surface.
void DrawArrow(SDL_Surface* surface, tk::Point tip) {
  constexpr int kRows = 13;
  SDL_SetClipRect(surface, nullptr);
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  const Uint32 white = SDL_MapRGB(surface->format, 255, 255, 255);
  for (int row = 0; row < kRows; ++row) {
    const int width = row < kRows - 1 ? row + 1 : kRows / 2;
    SDL_Rect edge{tip.x, tip.y + row, width, 1};
    SDL_FillRect(surface, &edge, black);
    if (row > 1 && row < kRows - 1) {
      SDL_Rect inside{tip.x + 1, tip.y + row, width - 2, 1};
      SDL_FillRect(surface, &inside, white);
    }
  }
}

}  // namespace

void PageDriver::Handle(const SDL_Event& e) {
  if (keyboard_.Handle(e) || gamepad_.Handle(e)) return;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Mouse(e, {kGameArea.left + e.button.x, kGameArea.top + e.button.y});
      break;
    case SDL_MOUSEMOTION:
      gamepad_.Mapping().PointerAt({kGameArea.left + e.motion.x, kGameArea.top + e.motion.y});
      if (std::exchange(padPointerShown_, false)) repaint_.PaintAll();
      Mouse(e, {kGameArea.left + e.motion.x, kGameArea.top + e.motion.y});
      break;
    case SDL_WINDOWEVENT:
      // The canvas may have lost what it showed: all of it goes again.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        canvasStale_ = true;
        repaint_.PaintAll();
      }
      break;
    default: break;
  }
}

void PageDriver::Present() {
  if (CanvasRestored() != 0) {
    canvasStale_ = true;
    repaint_.PaintAll();
  }
  const std::vector<tk::Rect> parts = repaint_.Parts();
  if (parts.empty()) return;
  for (const tk::Rect& part : parts) ComposeDesktop(app_, backend_, frame_, {kGameArea.left, kGameArea.top}, part);
  if (padPointerShown_) DrawArrow(frame_, {padPointer_.x - kGameArea.left, padPointer_.y - kGameArea.top});
  repaint_.Painted();
  // What changed goes onto the canvas, and the browser draws again only that
  // part of the page: a read-out painted again with the same value costs
  // nothing more.
  std::vector<tk::Rect> changed;
  if (std::exchange(canvasStale_, false)) {
    changed = {{0, 0, frame_->w, frame_->h}};
    SDL_BlitSurface(frame_, nullptr, shown_, nullptr);
  } else {
    for (const tk::Rect& part : parts)
      for (const tk::Rect& band : ChangedBands(shown_, frame_, part)) {
        changed.push_back(band);
        SDL_Rect from{band.left, band.top, band.width, band.height};
        SDL_Rect to = from;
        SDL_BlitSurface(frame_, &from, shown_, &to);  // so that a part painted twice is put once
      }
  }
  // Scaled smoothly, each pixel of the page is blended from the canvas's
  // pixels around it: a changed pixel also changes what its neighbours show.
  // Two pixels more on every side make sure the browser draws those again.
  constexpr int kBlendMargin = 2;
  const tk::Rect all{0, 0, frame_->w, frame_->h};
  for (const tk::Rect& c : changed) {
    const tk::Rect put =
        tk::Rect{c.left - kBlendMargin, c.top - kBlendMargin, c.width + 2 * kBlendMargin, c.height + 2 * kBlendMargin}
            .Intersect(all);
    PutCanvasPixels(frame_->pixels, frame_->w, frame_->h, put.left, put.top, put.width, put.height);
  }
  if (OnFirstPresent) std::exchange(OnFirstPresent, nullptr)();
}

// Paints without advancing the game. Pending events are thrown away, or the next Step would replay
// them.
void PageDriver::ShowOnly() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  Present();
}

// Moves the start so that Clock() goes on from now: at tick 5000 with now 3000, the start becomes
// 2000.
void PageDriver::ContinueFrom(std::int64_t now) { startTicks_ = SDL_GetTicks64() - static_cast<Uint64>(now); }

// How long the caller may wait before the next Step: 0 with a joystick attached, forever with
// nothing due, otherwise the time left. Work due at 5000 on a clock at 4990 gives 10; overdue work
// gives 0.
std::int64_t PageDriver::IdleFor() const {
  if (SDL_NumJoysticks() > 0) return 0;
  std::int64_t due = 0;
  if (!app_.NextDue(due)) return tk::RealTimeClock::kForever;
  return std::max<std::int64_t>(0, clock_.WallTime(due) - Clock());
}

void PageDriver::Step() {
  // Events are queued, not handled at once, so the clock can place them by arrival time. Each
  // closure copies its event because the loop reuses e.
  std::vector<tk::RealTimeClock::Input> inputs;
  SDL_Event e;
  while (SDL_PollEvent(&e)) inputs.push_back({ArrivalOf(e), [this, e] { Handle(e); }});
  clock_.HandOver(app_, Clock(), inputs);
  if (!app_.QuitRequested()) Present();
}

}  // namespace platform
