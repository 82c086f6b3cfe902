/*
 * Compares two pictures row by row and gathers the changed rows into rectangles. Each row is first
 * narrowed to the stretch between its outermost differing pixels, which then either widens the
 * latest band or opens a new one. Width, height and pixel size are taken from `now` for both, so
 * `before` must match it.
 */
#include "platform/frame_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// The first and one past the last pixel where two runs of pixels differ;
// first == end when they are the same. Compared a word at a time.
struct Span {
  int first = 0;
  int end = 0;
};

Span Difference(const std::uint8_t* a, const std::uint8_t* b, int pixels, int bytesPerPixel) {
  const int bytes = pixels * bytesPerPixel;
  int first = 0;
  for (std::uint64_t x, y; first + 8 <= bytes; first += 8) {
    std::memcpy(&x, a + first, 8);
    std::memcpy(&y, b + first, 8);
    if (x != y) break;
  }
  while (first < bytes && a[first] == b[first]) ++first;
  if (first == bytes) return {pixels, pixels};
  int end = bytes;
  // The byte at `first` is known to differ, and `end` stays above it here.
  for (std::uint64_t x, y; end - 8 > first; end -= 8) {
    std::memcpy(&x, a + end - 8, 8);
    std::memcpy(&y, b + end - 8, 8);
    if (x != y) break;
  }
  while (end > first && a[end - 1] == b[end - 1]) --end;
  // Rounded outward to whole pixels: at 4 bytes each, a difference in byte 6 alone gives {1, 2}.
  return {first / bytesPerPixel, (end + bytesPerPixel - 1) / bytesPerPixel};
}

}  // namespace

std::vector<tk::Rect> ChangedBands(const SDL_Surface* before, const SDL_Surface* now, const tk::Rect& part) {
  std::vector<tk::Rect> bands;
  const tk::Rect within = part.Intersect({0, 0, now->w, now->h});
  const int bpp = now->format->BytesPerPixel;
  int lastChanged = -1;  // the last band's last changed row
  for (int y = within.top; y < within.Bottom(); ++y) {
    const int from = within.left * bpp;
    const Span s = Difference(static_cast<const std::uint8_t*>(before->pixels) + y * before->pitch + from,
                              static_cast<const std::uint8_t*>(now->pixels) + y * now->pitch + from, within.width, bpp);
    if (s.first == s.end) continue;
    const int left = within.left + s.first;
    const int right = within.left + s.end;
    // After a change in row 10, row 18 still joins the band, making it 9 rows high; row 19 would
    // open another.
    if (!bands.empty() && y - lastChanged <= kBandGap) {
      tk::Rect& band = bands.back();
      const int l = std::min(band.left, left);
      band = {l, band.top, std::max(band.Right(), right) - l, y + 1 - band.top};
    } else {
      bands.push_back({left, y, right - left, 1});
    }
    lastChanged = y;
  }
  return bands;
}

}  // namespace platform
