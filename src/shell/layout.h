// Shorthands for the screen layouts: the fonts and settings they repeat.
#pragma once

#include "toolkit/geometry.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"

namespace tarnu::layout {

inline tk::Font SansSerif(int px, bool bold = false, tk::Color c = tk::Color::Black()) {
  return {"MS Sans Serif", px, bold, c};
}
inline tk::Font Verdana(int px, bool bold = false, tk::Color c = tk::Color::Black()) { return {"Verdana", px, bold, c}; }
inline tk::Font Serif(int px, bool bold = false, tk::Color c = tk::Color::Black()) { return {"MS Serif", px, bold, c}; }

// A game screen: borderless, 632 x 449 at 200, 112 unless told otherwise.
inline tk::ScreenLayout FullScreen(const char* caption, tk::Color color = tk::Color::White(),
                                   tk::Rect bounds = {200, 112, 632, 449}) {
  return {caption, bounds, tk::BorderKind::None, color, SansSerif(11), false};
}

inline constexpr tk::ImageSettings kStretch{true, false, false};
inline constexpr tk::ImageSettings kNatural{false, false, false};
inline constexpr tk::ImageSettings kAutoSize{false, false, true};
inline constexpr tk::ImageSettings kCentreStretch{true, true, false};

// Black text on a white box.
inline tk::LabelSettings WhiteBox(tk::Font f) {
  tk::LabelSettings s;
  s.font = f;
  s.color = tk::Color::White();
  return s;
}
// Text straight on whatever lies beneath.
inline tk::LabelSettings Plain(tk::Font f) {
  tk::LabelSettings s;
  s.font = f;
  return s;
}
// The same, centred in the label's box.
inline tk::LabelSettings Centred(tk::Font f) {
  tk::LabelSettings s = Plain(f);
  s.alignment = tk::Alignment::Center;
  return s;
}

}  // namespace tarnu::layout
