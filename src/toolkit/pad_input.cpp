/*
 * Turns gamepad presses and left stick tilts into typed characters, mouse events and OK presses.
 * Press, Release and Move go through Change, which compares what all pads hold before and after,
 * so Down runs when the first hold on a button begins and Up when the last ends. Down then types a
 * character on a screen steered by keys, and otherwise works the pointer and its button. Key
 * repeats and pointer steps are posted to the application one at a time, each posting the next,
 * with an id of 0 while none waits.
 */
#include "toolkit/pad_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace tk {

namespace {

bool IsDirection(PadButton b) {
  return b == PadButton::DpUp || b == PadButton::DpDown || b == PadButton::DpLeft || b == PadButton::DpRight;
}

Point Local(Point desktop, Rect area) { return {desktop.x - area.left, desktop.y - area.top}; }

// A stick's tilt beyond the dead zone, -1 to 1.
double Tilt(int value) {
  // A tilt of 20000 gives 12000 / 24767, about 0.48. At -32768 the quotient is just above 1, hence
  // the cap below.
  const int beyond = std::abs(value) - PadInput::kStickDeadZone;
  if (beyond <= 0) return 0;
  const double t = static_cast<double>(beyond) / (kPadAxisMax - PadInput::kStickDeadZone);
  return std::min(1.0, t) * (value < 0 ? -1 : 1);
}

}  // namespace

PadInput::PadInput(Application& app) : app_(app) {}

PadInput::~PadInput() {
  // The posted callbacks capture this, so they must not stay queued once the object is gone.
  if (repeat_) app_.CancelInput(repeat_);
  if (step_) app_.CancelInput(step_);
}

bool PadInput::Held(PadButton b) const {
  return std::any_of(pads_.begin(), pads_.end(),
                     [b](const auto& p) { return p.second.buttons.contains(b) || p.second.stick.contains(b); });
}

void PadInput::Change(int pad, PadButton b, bool down, bool byStick) {
  const bool before = Held(b);
  // Button and stick are kept apart so that letting go of one does not release a direction the
  // other still holds. Being sets, they also make a repeated press or release harmless.
  std::set<PadButton>& set = byStick ? pads_[pad].stick : pads_[pad].buttons;
  if (down)
    set.insert(b);
  else
    set.erase(b);
  const bool after = Held(b);
  if (!before && after) Down(b);
  if (before && !after) Up(b);
}

void PadInput::Press(int pad, PadButton b) { Change(pad, b, true, false); }

void PadInput::Release(int pad, PadButton b) { Change(pad, b, false, false); }

void PadInput::Move(int pad, PadAxis a, int value) {
  if (a != PadAxis::LeftX && a != PadAxis::LeftY) return;
  Pad& p = pads_[pad];
  (a == PadAxis::LeftX ? p.leftX : p.leftY) = value;
  const PadButton less = a == PadAxis::LeftX ? PadButton::DpLeft : PadButton::DpUp;
  const PadButton more = a == PadAxis::LeftX ? PadButton::DpRight : PadButton::DpDown;
  for (const auto& [b, sign] : {std::pair{less, -1}, std::pair{more, 1}}) {
    const int towards = value * sign;
    const bool held = pads_[pad].stick.contains(b);
    // Two thresholds stop a stick near the limit from flickering: 17000 presses, 13000 still
    // holds, 11999 lets go.
    const bool now = held ? towards >= kStickRelease : towards >= kStickPress;
    if (now != held) Change(pad, b, now, true);
  }
  MovePointer();  // a tilt that changed moves the pointer at its new pace
}

void PadInput::Unplug(int pad) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  // Copied because erasing destroys the sets, and the pad must be gone before Held can tell
  // whether another pad still holds the button.
  std::set<PadButton> held = found->second.buttons;
  held.insert(found->second.stick.begin(), found->second.stick.end());
  pads_.erase(found);
  for (PadButton b : held)
    if (!Held(b)) Up(b);
}

Screen* PadInput::SteeredScreen() const {
  if (app_.BoxOpen()) return nullptr;
  Screen* s = app_.ActiveScreen();
  return s != nullptr && s->SteeredByKeys() ? s : nullptr;
}

void PadInput::Down(PadButton b) {
  if (Screen* s = SteeredScreen()) {
    const char32_t key = s->PadKey(b);
    if (key == 0) return;
    // The engine steps are pressed once; every other key repeats while held.
    if (b == PadButton::LeftShoulder || b == PadButton::RightShoulder)
      app_.TypeChar(key);
    else
      Hold(b, key);
    return;
  }
  if (b == PadButton::A) MouseDown();
  if (b == PadButton::B && app_.BoxOpen()) app_.PressOk();
  if (IsDirection(b)) {
    movingSince_ = app_.Now();  // a new push starts at the steady pace
    MovePointer();
  }
}

void PadInput::Up(PadButton b) {
  // repeating_ keeps its old value when nothing repeats, so repeatKey_ decides whether it counts.
  // Releasing another button leaves the repeat running.
  if (repeatKey_ != 0 && repeating_ == b) StopRepeat();
  // mouseDown_ is false when the press was typed as a key, so no stray mouse release follows.
  if (b == PadButton::A && mouseDown_) MouseUp();
}

// ---------------------------------------------------------------- held keys

void PadInput::Hold(PadButton b, char32_t key) {
  // The newest key takes over the repeat; an earlier one still held does not resume afterwards.
  StopRepeat();
  repeating_ = b;
  repeatKey_ = key;
  app_.TypeChar(key);
  repeat_ = app_.PostInput(app_.Now() + kRepeatDelayMs, [this] { Repeat(); });
}

void PadInput::Repeat() {
  // This post has just fired, so its id must not be cancelled later.
  repeat_ = 0;
  // A key held into another screen stops there (a box, the end of the flight).
  if (SteeredScreen() == nullptr) {
    repeatKey_ = 0;
    return;
  }
  app_.TypeChar(repeatKey_);
  repeat_ = app_.PostInput(app_.Now() + kRepeatMs, [this] { Repeat(); });
}

void PadInput::StopRepeat() {
  if (repeat_) app_.CancelInput(repeat_);
  repeat_ = 0;
  repeatKey_ = 0;
}

// ---------------------------------------------------------------- pointer

Rect PadInput::Area() const {
  if (app_.BoxOpen()) return app_.Boxes().back().bounds;
  if (const Screen* s = app_.ActiveScreen()) return s->Bounds();
  return app_.BoxArea();
}

void PadInput::PointerAt(Point desktop) {
  pointer_ = desktop;
  placed_ = true;
  // The fraction belonged to the old position and would shift the new one.
  carryX_ = carryY_ = 0;
}

void PadInput::PlacePointer() {
  const Rect area = Area();
  if (!placed_) pointer_ = {area.left + area.width / 2, area.top + area.height / 2};
  placed_ = true;
  // The inner max keeps the upper limit from falling below the lower one in an empty area, which
  // std::clamp requires.
  pointer_.x = std::clamp(pointer_.x, area.left, std::max(area.left, area.Right() - 1));
  pointer_.y = std::clamp(pointer_.y, area.top, std::max(area.top, area.Bottom() - 1));
}

void PadInput::Velocity(double& x, double& y) const {
  x = y = 0;
  for (const auto& [id, p] : pads_) {
    // Reads the buttons and the raw tilt, not the stick's directions, so a tilted stick is not
    // counted twice.
    x += (p.buttons.contains(PadButton::DpRight) ? 1 : 0) - (p.buttons.contains(PadButton::DpLeft) ? 1 : 0);
    y += (p.buttons.contains(PadButton::DpDown) ? 1 : 0) - (p.buttons.contains(PadButton::DpUp) ? 1 : 0);
    x += Tilt(p.leftX);
    y += Tilt(p.leftY);
  }
  x = std::clamp(x, -1.0, 1.0);
  y = std::clamp(y, -1.0, 1.0);
}

void PadInput::MovePointer() {
  // A step already waiting will read the new velocity itself; posting another would double the
  // speed.
  if (step_ != 0 || SteeredScreen() != nullptr) return;
  double x = 0, y = 0;
  Velocity(x, y);
  if (x == 0 && y == 0) return;
  if (!moving_) movingSince_ = app_.Now();
  moving_ = true;
  PlacePointer();
  step_ = app_.PostInput(app_.Now() + kPointerStepMs, [this] { PointerStep(); });
}

void PadInput::PointerStep() {
  step_ = 0;
  double x = 0, y = 0;
  Velocity(x, y);
  if (SteeredScreen() != nullptr || (x == 0 && y == 0)) {
    carryX_ = carryY_ = 0;
    moving_ = false;
    return;
  }
  const double pace = app_.Now() - movingSince_ >= kPointerFastAfterMs ? kPointerFastPerMs : kPointerSlowPerMs;
  carryX_ += x * pace * kPointerStepMs;
  carryY_ += y * pace * kPointerStepMs;
  // Whole pixels move and the rest is carried. A full tilt at the slow pace is 0.15 * 16 = 2.4
  // pixels a step, so the first three steps move 2, 2 and 3.
  const int dx = static_cast<int>(std::trunc(carryX_));
  const int dy = static_cast<int>(std::trunc(carryY_));
  carryX_ -= dx;
  carryY_ -= dy;
  const Point before = pointer_;
  pointer_.x += dx;
  pointer_.y += dy;
  PlacePointer();
  // A pointer stopped at the edge reports nothing, but the steps go on while the push lasts.
  if (pointer_.x != before.x || pointer_.y != before.y) Deliver();
  step_ = app_.PostInput(app_.Now() + kPointerStepMs, [this] { PointerStep(); });
}

// The pointer moved: the screen under it hears of it as of a mouse's move.
void PadInput::Deliver() {
  if (OnPointerMoved) OnPointerMoved(pointer_);
  // A drag stays with the screen that took the press, even when the pointer leaves it.
  if (mouseDown_ && pressedOn_ != nullptr) {
    app_.DragMouse(*pressedOn_, Local(pointer_, pressedOn_->Bounds()));
  } else if (Screen* s = app_.ActiveScreen(); s != nullptr && !app_.BoxOpen()) {
    app_.MoveMouse(*s, Local(pointer_, s->Bounds()));
  }
}

void PadInput::MouseDown() {
  PlacePointer();
  mouseDown_ = true;
  // A box only notes whether the press began on OK; it is pressed on release, if the pointer is
  // still there.
  if (app_.BoxOpen()) {
    const MessageBox& box = app_.Boxes().back();
    pressedOk_ = box.OkButton().Contains(Local(pointer_, box.bounds));
    return;
  }
  Screen* s = app_.ActiveScreen();
  if (s == nullptr) return;
  // Each press is compared with the one before, so presses at 0, 300 and 700 ms in one place count
  // 1, 2 and 3.
  const bool again = clicks_ > 0 && app_.Now() - lastPressAt_ <= kDoubleClickMs &&
                     std::abs(pointer_.x - lastPressPoint_.x) <= kDoubleClickSlop &&
                     std::abs(pointer_.y - lastPressPoint_.y) <= kDoubleClickSlop;
  clicks_ = again ? clicks_ + 1 : 1;
  lastPressAt_ = app_.Now();
  lastPressPoint_ = pointer_;
  pressedOn_ = s;
  app_.PressMouse(*s, Local(pointer_, s->Bounds()), clicks_);
}

void PadInput::MouseUp() {
  mouseDown_ = false;
  const bool ok = std::exchange(pressedOk_, false);
  if (app_.BoxOpen()) {
    const MessageBox& box = app_.Boxes().back();
    if (ok && box.OkButton().Contains(Local(pointer_, box.bounds))) app_.PressOk();
    return;
  }
  // The pressed screen is forgotten before the call, so handlers run by the release find no press
  // in progress.
  if (Screen* s = std::exchange(pressedOn_, nullptr)) app_.ReleaseMouse(*s, Local(pointer_, s->Bounds()));
}

}  // namespace tk
