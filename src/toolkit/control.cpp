/*
 * Places controls, works out which part of each one shows, and has the owning screen repaint that
 * part. A setter that moves or hides a control takes its showing part before the change and
 * repaints it as well as the new one, so no stale image stays behind. Containers paint children
 * bottom up and search them top down, so both agree on what lies uppermost.
 */
#include "toolkit/control.h"

#include <algorithm>
#include <optional>

#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace tk {

// Tab order is the child count before adoption: the first control gets 0, the third 2.
Control::Control(Container& parent, std::string name, Rect bounds)
    : parent_(parent), name_(std::move(name)), bounds_(bounds), tabOrder_(static_cast<int>(parent.Children().size())) {
  parent_.Adopt(this);
}

void Control::SetLeft(int v) {
  const Rect b = Bounds();
  SetBounds({v, b.top, b.width, b.height});
}

void Control::SetTop(int v) {
  const Rect b = Bounds();
  SetBounds({b.left, v, b.width, b.height});
}

void Control::SettleSize() const {
  // Cleared before measuring, so FitToContent can call Bounds or SetBounds without re-entering
  // here endlessly.
  sizePending_ = false;
  const_cast<Control*>(this)->FitToContent();
}

void Control::SetBounds(Rect r) {
  if (sizePending_) SettleSize();  // what was measured gives way to r, as if measured at once
  if (r.left == bounds_.left && r.top == bounds_.top && r.width == bounds_.width && r.height == bounds_.height) return;
  const std::optional<Rect> was = PartOnScreen();
  bounds_ = r;
  MarkChanged(was);
  Invalidate();
}

Rect Control::ScreenBounds() const {
  const Point o = parent_.ClientOrigin();
  return Bounds().Offset(o.x, o.y);
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  const std::optional<Rect> was = PartOnScreen();
  visible_ = v;
  MarkChanged(was);
  Invalidate();
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Invalidate();
}

bool Control::Showing() const {
  if (!visible_) return false;
  // The cast succeeds for a parent that is itself a control, and the climb ends at one that is
  // not.
  if (const Control* up = dynamic_cast<const Control*>(&parent_)) return up->Showing();
  return true;
}

bool Control::Focused() const {
  return const_cast<Control*>(this)->OwnerScreen().FocusedControl() == this;
}

std::optional<Rect> Control::PartOnScreen() const {
  if (!Showing()) return Rect{};
  // Not measured yet: measuring now would undo the point of measuring late.
  if (sizePending_) return std::nullopt;
  // Each enclosing client area trims the rectangle: a control at left 90, 30 wide, in an area
  // spanning 0 to 100 keeps 10.
  Rect r = ScreenBounds();
  for (const Container* c = &parent_; c != nullptr && !r.Empty();) {
    r = r.Intersect(c->ClientRect());
    const auto* up = dynamic_cast<const Control*>(c);
    c = up != nullptr ? &up->parent_ : nullptr;
  }
  return r;
}

// Only where the control shows is painted again: nowhere for one that is
// hidden or wholly outside its containers (a sprite parked off the edge).
void Control::MarkChanged(const std::optional<Rect>& part) {
  if (!part)
    OwnerScreen().Invalidate();
  else if (!part->Empty())
    OwnerScreen().Invalidate(*part);
}

void Control::Invalidate() { MarkChanged(PartOnScreen()); }

Backend& Control::backend() { return App().GetBackend(); }

// ---------------------------------------------------------------- Container

void Container::PaintChildren(Canvas& canvas, const Rect& clip) {
  for (const bool windowed : {false, true}) {
    for (Control* c : children_) {
      if (!c->Visible() || c->Windowed() != windowed) continue;
      const Rect r = c->ScreenBounds();
      const Rect visible = r.Intersect(clip);
      if (visible.Empty()) continue;
      // Set afresh for each child, and not restored afterwards.
      canvas.SetClip(visible);
      c->Paint(canvas, r);
    }
  }
}

Control* Container::HitTest(Point p) {
  for (const bool windowed : {true, false}) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      Control* c = *it;
      // A disabled control is passed over, so the point can reach one beneath it.
      if (!c->Visible() || !c->Enabled() || c->Windowed() != windowed) continue;
      if (!c->ScreenBounds().Contains(p)) continue;
      if (auto* inner = dynamic_cast<Container*>(c)) {
        if (Control* hit = inner->HitTest(p)) return hit;
      }
      // A container answers for itself when none of its children is hit.
      return c;
    }
  }
  return nullptr;
}

}  // namespace tk
