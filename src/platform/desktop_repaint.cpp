/*
 * Compares the stacking order and active screen with those Painted last recorded, and falls back
 * to the windows' own damage when they match. Parts changes nothing, so its answer stands until
 * Painted runs.
 */
#include "platform/desktop_repaint.h"

namespace platform {

DesktopRepaint::DesktopRepaint(tk::Application& app, const tk::Rect& area) : app_(app), area_(area) {
  app_.OnBoxesChanged = [this] { all_ = true; };
}

DesktopRepaint::~DesktopRepaint() { app_.OnBoxesChanged = nullptr; }

std::vector<tk::Rect> DesktopRepaint::Parts() const {
  const tk::Rect all{0, 0, area_.width, area_.height};
  // Past this test order_ equals the current stacking order, so the loop below follows no pointer
  // to a screen that has left it.
  if (all_ || app_.StackingOrder() != order_ || app_.ActiveScreen() != active_) return {all};
  std::vector<tk::Rect> parts;
  for (tk::Screen* s : order_) {
    if (!s->Dirty()) continue;
    const tk::Rect client = s->Bounds();
    for (const tk::Rect& d : s->Damage()) {
      // All of the window: its frame too.
      const bool whole = d.width == client.width && d.height == client.height;
      const tk::Rect desktop = whole ? s->OuterBounds() : d.Offset(client.left, client.top);
      // With the area at 200,112, damage at desktop 215,145 lands at 15,33; what falls outside is
      // cut off.
      const tk::Rect part = desktop.Offset(-area_.left, -area_.top).Intersect(all);
      if (!part.Empty()) parts.push_back(part);
    }
  }
  return parts;
}

void DesktopRepaint::Painted() {
  all_ = false;
  order_ = app_.StackingOrder();
  active_ = app_.ActiveScreen();
  for (tk::Screen* s : order_) s->ClearDirty();
}

}  // namespace platform
