/*
 * Paints a box from the outside in: the fill, an optional one-pixel black border, the bevel, then
 * the child controls clipped to what ClientRect leaves.
 */
#include "toolkit/panel.h"

#include "toolkit/bevel.h"

namespace tk {

Panel::Panel(Container& parent, std::string name, Rect bounds, PanelSettings s)
    : Control(parent, std::move(name), bounds), settings_(s) {}

// The border does not shift this origin, though ClientRect shrinks by it.
Point Panel::ClientOrigin() const {
  const Rect r = ScreenBounds();
  return {r.left, r.top};
}

Rect Panel::ClientRect() const {
  // Children are clipped to the inside of the single border.
  const Rect r = ScreenBounds();
  const int b = settings_.singleBorder ? 1 : 0;
  return {r.left + b, r.top + b, r.width - 2 * b, r.height - 2 * b};
}

void Panel::Paint(Canvas& canvas, const Rect& r) {
  canvas.FillRect(r, settings_.color);
  Rect edge = r;
  if (settings_.singleBorder) {
    DrawFrame(canvas, edge, Color::Black());
    // With a border, a 100 by 40 panel gets its bevel on the 98 by 38 box inside.
    edge = {edge.left + 1, edge.top + 1, edge.width - 2, edge.height - 2};
  }
  if (settings_.raised) DrawEdge(canvas, edge, Color::ButtonHighlight(), Color::ButtonShadow());
  const Rect inside = ClientRect().Intersect(canvas.Clip());
  PaintChildren(canvas, inside);
}

}  // namespace tk
