/*
 * Clips and merges rectangles by their edges, right and bottom exclusive, and writes colours as
 * hex text.
 */
#include "toolkit/geometry.h"

#include <algorithm>
#include <cstdio>

namespace tk {

Rect Rect::Intersect(const Rect& o) const {
  const int l = std::max(left, o.left);
  const int t = std::max(top, o.top);
  const int r = std::min(Right(), o.Right());
  const int b = std::min(Bottom(), o.Bottom());
  // Rectangles that merely touch, spanning 0 to 10 and 10 to 20, give r == l: empty.
  if (r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

Rect Rect::Union(const Rect& o) const {
  // If both are empty, this one comes back unchanged.
  if (o.Empty()) return *this;
  if (Empty()) return o;
  const int l = std::min(left, o.left);
  const int t = std::min(top, o.top);
  return {l, t, std::max(Right(), o.Right()) - l, std::max(Bottom(), o.Bottom()) - t};
}

std::string Color::Hex() const {
  // "#", six digits and the terminating null.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
  return buf;
}

}  // namespace tk
