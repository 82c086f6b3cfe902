/*
 * Computes the frame around a client rectangle and paints it. The measurements start from
 * FrameFor, so the outer rectangle, title bar and close box agree for each border kind. Painting
 * fills the face colour around the client first, then lays the edge, title bar and close box over
 * it.
 */
#include "toolkit/frame.h"

#include "toolkit/bevel.h"
#include "toolkit/text_layout.h"

namespace tk {

FrameMetrics FrameFor(BorderKind kind) {
  switch (kind) {
    case BorderKind::None: return {0, 0};
    case BorderKind::Dialog: return {3, 19};
    case BorderKind::Sizeable: return {4, 19};
  }
  return {0, 0};
}

// The border goes on all four sides, the caption on top only. A Dialog client of {100, 100, 200,
// 150} gives {97, 78, 206, 175}.
Rect FrameOuter(const Rect& client, BorderKind kind) {
  const FrameMetrics f = FrameFor(kind);
  return {client.left - f.border, client.top - f.border - f.caption, client.width + 2 * f.border,
          client.height + 2 * f.border + f.caption};
}

void FillAround(Canvas& canvas, const Rect& area, const Rect& hole, Color c) {
  // Cut to the area first, so a hole reaching outside cannot give a strip a negative size.
  const Rect h = hole.Intersect(area);
  if (h.Empty()) {
    canvas.FillRect(area, c);
    return;
  }
  // The top and bottom strips take the full width and the side strips only the hole's height, so
  // no corner is filled twice.
  canvas.FillRect({area.left, area.top, area.width, h.top - area.top}, c);
  canvas.FillRect({area.left, h.Bottom(), area.width, area.Bottom() - h.Bottom()}, c);
  canvas.FillRect({area.left, h.top, h.left - area.left, h.height}, c);
  canvas.FillRect({h.Right(), h.top, area.Right() - h.Right(), h.height}, c);
}

Rect CloseBox(const Rect& client, BorderKind kind) {
  const FrameMetrics f = FrameFor(kind);
  if (f.caption == 0) return {};
  // With a caption of 19 this leaves two pixels of title bar above, below and to the right of the
  // box.
  return {client.Right() - 18, client.top - f.caption + 2, 16, 14};
}

void PaintFrame(Canvas& canvas, Backend& backend, const Rect& client, BorderKind kind, const std::string& title,
                bool active) {
  const FrameMetrics f = FrameFor(kind);
  if (f.border == 0 && f.caption == 0) return;
  const Rect outer = FrameOuter(client, kind);
  // This clip is still set on return, so whoever paints next must set their own.
  canvas.SetClip(outer.Intersect({0, 0, canvas.Extent().width, canvas.Extent().height}));
  FillAround(canvas, outer, client, Color::ButtonFace());
  DrawRaised(canvas, outer);
  // One row shorter than the caption, which leaves a line of face colour between bar and client.
  const Rect bar{client.left, client.top - f.caption, client.width, f.caption - 1};
  canvas.FillRect(bar, active ? Color{0, 0, 128} : Color::Grey());
  const Font font{"MS Sans Serif", 11, true, Color::White()};
  const int lh = backend.LineHeight(font);
  canvas.DrawText(bar.left + 4, bar.top + (bar.height - lh) / 2, title, font, Color::White());
  // The close box.
  const Rect close = CloseBox(client, kind);
  canvas.FillRect(close, Color::ButtonFace());
  DrawRaised(canvas, close);
  // Two diagonals, seven rows high, that cross at i = 3, where both start at close.left + 7.
  for (int i = 0; i < 7; ++i) {
    canvas.FillRect({close.left + 4 + i, close.top + 3 + i, 2, 1}, Color::Black());
    canvas.FillRect({close.left + 10 - i, close.top + 3 + i, 2, 1}, Color::Black());
  }
}

}  // namespace tk
