/*
 * Builds every border from one-pixel rings: raised and sunken edges nest two rings with opposite
 * shading, and a plain frame is one ring in a single colour.
 */
#include "toolkit/bevel.h"

namespace tk {

void DrawEdge(Canvas& canvas, const Rect& r, Color light, Color dark) {
  if (r.Empty()) return;
  canvas.FillRect({r.left, r.top, r.width, 1}, light);
  canvas.FillRect({r.left, r.top, 1, r.height}, light);
  // Dark is painted last, so it owns the top-right and bottom-left corner pixels.
  canvas.FillRect({r.left, r.Bottom() - 1, r.width, 1}, dark);
  canvas.FillRect({r.Right() - 1, r.top, 1, r.height}, dark);
}

void DrawRaised(Canvas& canvas, const Rect& r) {
  DrawEdge(canvas, r, Color::ButtonHighlight(), Color::ButtonDarkShadow());
  // The inner ring sits one pixel in: 20 by 10 outside gives 18 by 8.
  DrawEdge(canvas, {r.left + 1, r.top + 1, r.width - 2, r.height - 2}, Color::ButtonFace(), Color::ButtonShadow());
}

void DrawSunken(Canvas& canvas, const Rect& r) {
  DrawEdge(canvas, r, Color::ButtonShadow(), Color::ButtonHighlight());
  DrawEdge(canvas, {r.left + 1, r.top + 1, r.width - 2, r.height - 2}, Color::ButtonDarkShadow(), Color::ButtonFace());
}

void DrawFrame(Canvas& canvas, const Rect& r, Color c) { DrawEdge(canvas, r, c, c); }

}  // namespace tk
