#include "platform/window_scale.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/window_system.h"

namespace platform {

namespace {

constexpr int kMaxScale = 8;
constexpr float kBaseDpi = 96.0f;  // the density at which a factor of 1 is meant

// A whole factor from 1 to kMaxScale, written alone.
std::optional<int> WholeFactor(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < 1 || value > kMaxScale) return std::nullopt;
  return value;
}

}  // namespace

int ChooseWindowScale(const ScaleHints& hints, int extentWidth, int extentHeight, std::string& complaint) {
  if (!hints.forced.empty()) {
    if (const std::optional<int> forced = WholeFactor(hints.forced)) return *forced;
    complaint = "TARNU_SCALE=" + hints.forced + " is not a whole number from 1 to " + std::to_string(kMaxScale) +
                "; the desktop's scale is used";
  }
  float scale = 1;
  if (const std::optional<int> gdk = WholeFactor(hints.gdkScale))
    scale = static_cast<float>(*gdk);
  else if (hints.desktopDpi > 0)
    scale = static_cast<float>(hints.desktopDpi) / kBaseDpi;
  else if (hints.displayDpi > 0)
    scale = hints.displayDpi / kBaseDpi;
  int factor = std::clamp(static_cast<int>(std::floor(scale + 0.5f)), 1, kMaxScale);
  if (hints.usableWidth > 0 && hints.usableHeight > 0)
    while (factor > 1 && (extentWidth * factor > hints.usableWidth || extentHeight * factor > hints.usableHeight))
      --factor;
  return factor;
}

ScaleHints ReadScaleHints() {
  ScaleHints hints;
  if (const char* forced = std::getenv("TARNU_SCALE")) hints.forced = forced;
  if (const char* gdk = std::getenv("GDK_SCALE")) hints.gdkScale = gdk;
  // The desktop's resources cost a connection of their own: read only when needed.
  if (!WholeFactor(hints.forced) && !WholeFactor(hints.gdkScale)) hints.desktopDpi = DesktopDpiSetting();
  float horizontal = 0;
  if (SDL_GetDisplayDPI(0, nullptr, &horizontal, nullptr) == 0) hints.displayDpi = horizontal;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    hints.usableWidth = usable.x + usable.w;
    hints.usableHeight = usable.y + usable.h;
  }
  return hints;
}

}  // namespace platform
