/*
 * Keeps a control's bounds, visibility and enabled state, and lets a container paint its children
 * and find the one under a point. Bounds are relative to the parent's client area and become
 * screen coordinates by adding its origin. Painting and hit testing walk the children in opposite
 * orders, so what is drawn last is hit first.
 */
#include "toolkit/control.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace tk {

// The tab order is read before Adopt adds this control, so the first child gets 0. The container
// keeps a bare pointer and has no way to drop it: a control must live as long as its container is
// used.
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
  // Cleared before measuring: FitToContent may read Bounds() or call SetBounds, and either would
  // come back here without end.
  sizePending_ = false;
  const_cast<Control*>(this)->FitToContent();
}

void Control::SetBounds(Rect r) {
  if (sizePending_) SettleSize();  // what was measured gives way to r, as if measured at once
  if (r.left == bounds_.left && r.top == bounds_.top && r.width == bounds_.width && r.height == bounds_.height) return;
  bounds_ = r;
  Invalidate();
}

Rect Control::ScreenBounds() const {
  const Point o = parent_.ClientOrigin();
  return Bounds().Offset(o.x, o.y);
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Invalidate();
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Invalidate();
}

bool Control::Showing() const {
  if (!visible_) return false;
  if (const Control* up = dynamic_cast<const Control*>(&parent_)) return up->Showing();
  return true;
}

bool Control::Focused() const {
  return const_cast<Control*>(this)->OwnerScreen().FocusedControl() == this;
}

void Control::Invalidate() { OwnerScreen().Invalidate(); }

Backend& Control::backend() { return App().GetBackend(); }

// ---------------------------------------------------------------- Container

void Container::PaintChildren(Canvas& canvas, const Rect& clip) {
  for (const bool windowed : {false, true}) {
    for (Control* c : children_) {
      if (!c->Visible() || c->Windowed() != windowed) continue;
      const Rect r = c->ScreenBounds();
      const Rect visible = r.Intersect(clip);
      if (visible.Empty()) continue;
      canvas.SetClip(visible);
      c->Paint(canvas, r);
    }
  }
}

// A hidden or disabled child is passed over with everything inside it, and the point can then
// reach a control beneath. A container is entered only if its own bounds hold the point, and is
// itself the answer when none of its children is hit.
Control* Container::HitTest(Point p) {
  for (const bool windowed : {true, false}) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      Control* c = *it;
      if (!c->Visible() || !c->Enabled() || c->Windowed() != windowed) continue;
      if (!c->ScreenBounds().Contains(p)) continue;
      if (auto* inner = dynamic_cast<Container*>(c)) {
        if (Control* hit = inner->HitTest(p)) return hit;
      }
      return c;
    }
  }
  return nullptr;
}

}  // namespace tk
