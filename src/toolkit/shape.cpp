/*
 * Paints the outline as a full shape in the pen colour, then covers its middle with a smaller one
 * in the brush colour.
 */
#include "toolkit/shape.h"

#include <algorithm>

namespace tk {

Shape::Shape(Container& parent, std::string name, Rect bounds, ShapeSettings s)
    : Control(parent, std::move(name), bounds), settings_(s) {}

void Shape::Fill(Canvas& canvas, const Rect& r, Color c) const {
  // A pen too thick for the shape leaves nothing inside, so only the outline shows.
  if (r.Empty()) return;
  switch (settings_.kind) {
    case ShapeKind::Rectangle: canvas.FillRect(r, c); break;
    // Taken from the control's size, not from r, so outline and inside share one value: 10 for 80
    // by 40.
    case ShapeKind::RoundRect: canvas.FillRoundRect(r, std::min(Width(), Height()) / 4, c); break;
    case ShapeKind::Ellipse: canvas.FillEllipse(r, c); break;
  }
}

void Shape::Paint(Canvas& canvas, const Rect& r) {
  // The outline is drawn inside the bounds, the fill inside the outline.
  const int w = std::max(settings_.penWidth, 0);
  if (w > 0) Fill(canvas, r, settings_.pen);
  Fill(canvas, {r.left + w, r.top + w, r.width - 2 * w, r.height - 2 * w}, settings_.brush);
}

}  // namespace tk
