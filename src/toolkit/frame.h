// Window frames: how much a title bar and border add around a client area,
// and how the toolkit draws them on a desktop picture.
#pragma once

#include <string>

#include "toolkit/backend.h"
#include "toolkit/geometry.h"
#include "toolkit/screen.h"

namespace tk {

struct FrameMetrics {
  int border = 0;
  int caption = 0;
};

FrameMetrics FrameFor(BorderKind kind);
// The whole window: `client` and the frame around it.
Rect FrameOuter(const Rect& client, BorderKind kind);
// The close box in the title bar of a frame around `client` (empty without one).
Rect CloseBox(const Rect& client, BorderKind kind);
// Draws the frame and title bar around `client` (desktop coordinates),
// leaving `client` itself to the window's own painting.
void PaintFrame(Canvas& canvas, Backend& backend, const Rect& client, BorderKind kind,
                const std::string& title, bool active);
// Fills `area` but for `hole`: each pixel once, none under the hole.
void FillAround(Canvas& canvas, const Rect& area, const Rect& hole, Color c);

}  // namespace tk
