// How many screen pixels each of the game's pixels takes: a whole number,
// so that the pictures stay crisp, chosen from the scale the desktop asks
// for, or forced with TARNU_SCALE=N.
#pragma once

#include <optional>
#include <string>

namespace platform {

// What the machine says about its scale.
struct ScaleHints {
  std::string forced;    // TARNU_SCALE
  std::string gdkScale;  // GDK_SCALE, the desktop's own whole-number factor
  int desktopDpi = 0;    // the dots per inch the desktop asks for (Xft.dpi); 0: not set
  float displayDpi = 0;  // the display's own density as SDL reports it; 0: unknown
  int usableWidth = 0;   // the part of the display windows may use; 0: unknown
  int usableHeight = 0;
};

// The factor for the hints, for windows whose far corner (right, bottom)
// lies at `extentWidth`, `extentHeight` in the game's own pixels. A forced
// factor is taken as it is; one read from the desktop is the nearest whole
// number to its scale, lowered until the game fits the usable display.
// `complaint` receives why a forced value was not taken.
int ChooseWindowScale(const ScaleHints& hints, int extentWidth, int extentHeight, std::string& complaint);

// The hints of this machine (call once the window system is up).
ScaleHints ReadScaleHints();

}  // namespace platform
