// A player's mouse on a control of a headless screen: pressed and released
// at the control's centre, as the replay driver's click and dblclick do.
#pragma once

#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/screen.h"

namespace testing_support {

inline tk::Point Centre(const tk::Control& c) {
  const tk::Rect r = c.ScreenBounds();
  return {r.left + r.width / 2, r.top + r.height / 2};
}

inline void ClickAt(tk::Screen& s, tk::Point p) {
  tk::App().PressMouse(s, p, 1);
  tk::App().ReleaseMouse(s, p);
}

inline void DoubleClickAt(tk::Screen& s, tk::Point p) {
  ClickAt(s, p);
  tk::App().PressMouse(s, p, 2);
  tk::App().ReleaseMouse(s, p);
}

inline void Click(tk::Control& c) { ClickAt(c.OwnerScreen(), Centre(c)); }
inline void DoubleClick(tk::Control& c) { DoubleClickAt(c.OwnerScreen(), Centre(c)); }

}  // namespace testing_support
