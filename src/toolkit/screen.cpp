/*
 * Tracks one window's visibility, focus and repaint state, and registers it with the application
 * for its lifetime. Showing and hiding flip the flag here, then hand over to the application.
 * Controls are gathered afresh from the container tree for each lookup or focus move, while timers
 * and players are plain pointers that must be removed before their objects die.
 */
#include "toolkit/screen.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/frame.h"
#include "toolkit/sound_player.h"
#include "toolkit/timer.h"

namespace tk {

Screen::Screen(std::string name, ScreenLayout layout)
    : name_(std::move(name)), layout_(std::move(layout)), bounds_(layout_.bounds) {
  App().CheckOwningThread("a screen was built");
  // An outer-sized layout includes the frame, so bounds_ shrinks to the client area: with border 4
  // and caption 20, a 200 by 100 window at 0,0 becomes 192 by 72 at 4,24.
  if (layout_.outerSized) {
    const FrameMetrics f = FrameFor(layout_.border);
    bounds_ = {bounds_.left + f.border, bounds_.top + f.border + f.caption, bounds_.width - 2 * f.border,
               bounds_.height - 2 * f.border - f.caption};
  }
  App().AddScreen(this);
}

Screen::~Screen() {
  // A screen may outlive the application.
  if (Application::Exists()) App().RemoveScreen(this);
}

Rect Screen::OuterBounds() const {
  const FrameMetrics f = FrameFor(layout_.border);
  return {bounds_.left - f.border, bounds_.top - f.border - f.caption, bounds_.width + 2 * f.border,
          bounds_.height + 2 * f.border + f.caption};
}

bool Screen::Active() const { return App().ActiveScreen() == this; }

void Screen::SetVisible(bool v) {
  Application& app = App();
  if (v == visible_) {
    if (v) app.Activate(*this);
    return;
  }
  visible_ = v;
  dirty_ = true;
  app.Trace((v ? "show " : "hide ") + name_);
  if (v)
    app.ScreenShown(*this);
  else
    app.ScreenHidden(*this);
}

void Screen::SetFocus(Control* c) {
  if (focused_ == c) return;
  focused_ = c;
  dirty_ = true;
}

namespace {
std::vector<Control*> FocusOrder(Screen& s) {
  std::vector<Control*> all;
  for (Control* c : s.AllControls())
    if (c->CanFocus() && c->Showing() && c->Enabled()) all.push_back(c);
  // Stable, so controls with equal tab order keep their creation order.
  std::stable_sort(all.begin(), all.end(), [](Control* a, Control* b) { return a->TabOrder() < b->TabOrder(); });
  return all;
}
}  // namespace

void Screen::FocusFirst() {
  auto order = FocusOrder(*this);
  if (!order.empty()) SetFocus(order.front());
}

void Screen::FocusNext() {
  auto order = FocusOrder(*this);
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focused_);
  // Wraps to the first when the focused control is last or not listed; testing for end() first
  // keeps it from being incremented.
  if (it == order.end() || ++it == order.end()) it = order.begin();
  SetFocus(*it);
}

namespace {
void Collect(const Container& c, std::vector<Control*>& out);
}

std::vector<Control*> Screen::AllControls() {
  std::vector<Control*> out;
  Collect(*this, out);
  return out;
}

namespace {
void Collect(const Container& c, std::vector<Control*>& out) {
  for (Control* child : c.Children()) {
    out.push_back(child);
    // A control that is also a container, such as a panel, is followed directly by its own
    // children.
    if (auto* inner = dynamic_cast<const Container*>(child)) Collect(*inner, out);
  }
}
}  // namespace

Control* Screen::FindControl(const std::string& name) {
  for (Control* c : AllControls())
    if (c->Name() == name) return c;
  return nullptr;
}

Timer* Screen::FindTimer(const std::string& name) {
  for (Timer* t : timers_)
    if (t->Name() == name) return t;
  return nullptr;
}

SoundPlayer* Screen::FindPlayer(const std::string& name) {
  for (SoundPlayer* p : players_)
    if (p->Name() == name) return p;
  return nullptr;
}

void Screen::RemoveTimer(Timer* t) { std::erase(timers_, t); }
void Screen::RemovePlayer(SoundPlayer* p) { std::erase(players_, p); }
void Screen::ForgetControl(Control* c) {
  if (focused_ == c) focused_ = nullptr;
  if (App().Capture() == c) App().ReleaseCapture();
}

// A flight moves a few sprites at a time: each keeps a part of its own,
// unless it touches another. Past a handful of parts all is painted again.
void Screen::Invalidate(const Rect& part) {
  constexpr std::size_t kMostParts = 8;
  Rect added = part.Intersect(ClientRect());
  if (dirty_ || added.Empty()) return;
  // Holds added by reference, so the test follows it as it grows. The one-pixel margin also joins
  // parts that merely abut: {0,0,10,10} and {10,0,10,10} become {0,0,20,10}.
  const auto touches = [&](const Rect& r) {
    return !r.Intersect({added.left - 1, added.top - 1, added.width + 2, added.height + 2}).Empty();
  };
  // Searches from the start after each merge: the larger rectangle may now reach parts passed over
  // before, and erase invalidates the iterator.
  for (auto it = std::find_if(damage_.begin(), damage_.end(), touches); it != damage_.end();
       it = std::find_if(damage_.begin(), damage_.end(), touches)) {
    added = added.Union(*it);
    damage_.erase(it);
  }
  damage_.push_back(added);
  // The ninth separate part marks the whole client area instead.
  if (damage_.size() > kMostParts) Invalidate();
}

std::vector<Rect> Screen::Damage() const {
  if (dirty_) return {ClientRect()};
  return damage_;
}

void Screen::Paint(Canvas& canvas) {
  const Rect all = ClientRect();
  canvas.SetClip(all);
  canvas.FillRect(all, layout_.color);
  PaintChildren(canvas, all);
  canvas.SetClip(all);
}

}  // namespace tk
