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

int ChooseScale(const ScaleHints& hints, tk::Size area, std::string& complaint) {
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
  if (!hints.usable.Empty())
    while (factor > 1 && (area.width * factor > hints.usable.width || area.height * factor > hints.usable.height))
      --factor;
  return factor;
}

}  // namespace

WindowPlacement PlaceGameArea(const ScaleHints& hints, tk::Rect area, std::string& complaint) {
  const int scale = ChooseScale(hints, {area.width, area.height}, complaint);
  const tk::Rect scaled{area.left * scale, area.top * scale, area.width * scale, area.height * scale};
  const tk::Rect& usable = hints.usable;
  const bool fits = usable.Empty() || (scaled.left >= usable.left && scaled.top >= usable.top &&
                                       scaled.Right() <= usable.Right() && scaled.Bottom() <= usable.Bottom());
  if (fits) return {scale, {scaled.left, scaled.top}};
  // Centred; a game area larger than the usable part keeps its top-left
  // corner (and its title bar, in a frame) on the desktop.
  return {scale, {usable.left + std::max(0, (usable.width - scaled.width) / 2),
                  usable.top + std::max(0, (usable.height - scaled.height) / 2)}};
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
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) hints.usable = {usable.x, usable.y, usable.w, usable.h};
  return hints;
}

}  // namespace platform
