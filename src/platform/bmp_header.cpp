#include "platform/bmp_header.h"

#include <cstdlib>

namespace platform {

namespace {

std::uint32_t U16(const unsigned char* p) { return static_cast<std::uint32_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::int64_t S32(const unsigned char* p) { return static_cast<std::int32_t>(U32(p)); }

// The compressions whose rows are stored whole, one after the other.
bool StoresWholeRows(std::uint32_t compression) {
  constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
  return compression == kRgb || compression == kBitFields || compression == kAlphaBitFields;
}
bool RunLengthEncoded(std::uint32_t compression) {
  constexpr std::uint32_t kRle8 = 1, kRle4 = 2;
  return compression == kRle8 || compression == kRle4;
}
bool KnownDepth(std::int64_t bits) {
  return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

bool BmpHeaderAcceptable(const unsigned char* head, std::size_t headSize, std::int64_t fileSize) {
  // The file header (14 bytes) and the size of the info header after it.
  if (headSize < 18 || head[0] != 'B' || head[1] != 'M') return false;
  const std::int64_t dataOffset = U32(head + 10);
  const std::int64_t infoSize = U32(head + 14);

  std::int64_t width = 0, height = 0, bits = 0;
  std::uint32_t compression = 0;
  if (infoSize == 12) {  // the oldest header: 16-bit sides, never compressed
    if (headSize < 26) return false;
    width = U16(head + 18);
    height = U16(head + 20);
    bits = U16(head + 24);
  } else if (infoSize >= 16) {
    if (headSize < 30) return false;
    width = S32(head + 18);
    height = std::abs(S32(head + 22));  // negative: rows stored top-down
    bits = U16(head + 28);
    if (infoSize >= 20) {
      if (headSize < 34) return false;
      compression = U32(head + 30);
    }
  } else {
    return false;
  }

  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
  if (width * height > kMaxPicturePixels) return false;
  if (RunLengthEncoded(compression)) return true;  // the sides above bound what it can unpack to
  if (!StoresWholeRows(compression) || !KnownDepth(bits)) return false;

  // Every row is padded to four bytes, except perhaps the last one.
  const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
  const std::int64_t lastRowBytes = (width * bits + 7) / 8;
  const std::int64_t firstPixel = dataOffset > 14 + infoSize ? dataOffset : 14 + infoSize;
  return fileSize >= firstPixel + rowBytes * (height - 1) + lastRowBytes;
}

}  // namespace platform
