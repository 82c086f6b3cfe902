// Plain value types shared by every part of the toolkit.
#pragma once

#include <cstdint>
#include <string>

namespace tk {

// The type does not record which origin a point is measured from, so points and rectangles must be
// brought to the same coordinates before they are compared.
struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool Contains(Point p) const { return p.x >= left && p.y >= top && p.x < Right() && p.y < Bottom(); }
  bool Empty() const { return width <= 0 || height <= 0; }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  Rect Intersect(const Rect& o) const;
  // The smallest rectangle holding both (an empty one adds nothing).
  Rect Union(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  bool operator==(const Color&) const = default;
  std::string Hex() const;  // "#rrggbb"

  // The standard sixteen-colour palette and the window system's colours the layouts name.
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color White() { return {255, 255, 255}; }
  static constexpr Color Maroon() { return {128, 0, 0}; }
  static constexpr Color Purple() { return {128, 0, 128}; }
  static constexpr Color Grey() { return {128, 128, 128}; }
  static constexpr Color Silver() { return {192, 192, 192}; }
  static constexpr Color Lime() { return {0, 255, 0}; }
  static constexpr Color Red() { return {255, 0, 0}; }
  // Several names share a value, as ButtonShadow, GrayText and Grey do; comparing colours cannot
  // tell which name was used.
  static constexpr Color ButtonFace() { return {212, 208, 200}; }
  static constexpr Color ButtonShadow() { return {128, 128, 128}; }
  static constexpr Color ButtonHighlight() { return {255, 255, 255}; }
  static constexpr Color ButtonDarkShadow() { return {64, 64, 64}; }
  static constexpr Color ScrollBar() { return {212, 208, 200}; }
  static constexpr Color GrayText() { return {128, 128, 128}; }
  static constexpr Color Window() { return {255, 255, 255}; }
  static constexpr Color Highlight() { return {10, 36, 106}; }
  // A colour as the layouts store it: 0x00BBGGRR.
  static constexpr Color FromBGR(std::uint32_t v) {
    // Red is in the lowest byte: 0x000080FF gives {255, 128, 0}. The top byte is dropped, so ToBGR
    // returns the same number only if that byte was zero.
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>((v >> 16) & 0xFF)};
  }
  constexpr std::uint32_t ToBGR() const { return r | (g << 8) | (static_cast<std::uint32_t>(b) << 16); }
};

// Equality takes in the colour, so two fonts that measure text alike still differ if only their
// colours do.
struct Font {
  std::string family = "MS Sans Serif";
  int pixels = 11;  // character height in pixels, as the layouts give it
  bool bold = false;
  Color color = Color::Black();

  bool operator==(const Font&) const = default;
};

}  // namespace tk
