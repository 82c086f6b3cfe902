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
// The close box in the title bar of a frame around `client` (empty without one).
Rect CloseBox(const Rect& client, BorderKind kind);
// Draws the frame and title bar around `client` (desktop coordinates).
void PaintFrame(Canvas& canvas, Backend& backend, const Rect& client, BorderKind kind,
                const std::string& title, bool active);

}  // namespace tk
