// The 3-D edges the window system draws around panels, buttons and boxes.
#pragma once

#include "toolkit/backend.h"

namespace tk {

// One-pixel edge: `light` along the top and left, `dark` along the bottom and right.
void DrawEdge(Canvas& canvas, const Rect& r, Color light, Color dark);
void DrawRaised(Canvas& canvas, const Rect& r);   // a button or raised panel
void DrawSunken(Canvas& canvas, const Rect& r);   // an edit box's well (two pixels)
void DrawFrame(Canvas& canvas, const Rect& r, Color c);

}  // namespace tk
