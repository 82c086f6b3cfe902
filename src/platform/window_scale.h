// How many screen pixels each of the game's pixels takes, and where the
// game's windows go on the desktop. The factor is a whole number, so that
// the pictures stay crisp, chosen from the scale the desktop asks for, or
// forced with TARNU_SCALE=N.
#pragma once

#include <optional>
#include <string>

#include "toolkit/geometry.h"

namespace platform {

// What the machine says about its scale.
struct ScaleHints {
  std::string forced;    // TARNU_SCALE
  std::string gdkScale;  // GDK_SCALE, the desktop's own whole-number factor
  int desktopDpi = 0;    // the dots per inch the desktop asks for (Xft.dpi); 0: not set
  float displayDpi = 0;  // the display's own density as SDL reports it; 0: unknown
  tk::Rect usable;       // the part of the display windows may use (no panels); empty: unknown
};

// The factor, and where the game area's top-left corner lands on the desktop.
struct WindowPlacement {
  int scale = 1;
  tk::Point origin;
};

// The placement for the hints of the game area `area` (the main window's
// place and size, in the game's own pixels). A forced factor is taken as it
// is; one read from the desktop is the nearest whole number to its scale,
// lowered until the scaled game area fits the usable part of the display.
// The area keeps its own place, scaled, when that lies inside the usable
// part; else it is centred there (never beyond its top-left corner).
// `complaint` receives why a forced value was not taken.
WindowPlacement PlaceGameArea(const ScaleHints& hints, tk::Rect area, std::string& complaint);

// The hints of this machine (call once the window system is up).
ScaleHints ReadScaleHints();

}  // namespace platform
