// A look at a BMP file's headers before it is decoded: a picture larger than
// any screen, or one whose header promises more pixels than the file holds,
// is refused before a single pixel buffer is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// No side longer, and no more pixels in all, than this.
inline constexpr std::int64_t kMaxPictureSide = 8192;
inline constexpr std::int64_t kMaxPicturePixels = 4096 * 1024;
// The most of a file the check reads: both headers.
inline constexpr std::size_t kBmpHeadBytes = 14 + 40;

// Whether a BMP file that starts with `head` (its first bytes, up to
// kBmpHeadBytes) and is `fileSize` bytes long may be decoded.
bool BmpHeaderAcceptable(const unsigned char* head, std::size_t headSize, std::int64_t fileSize);

}  // namespace platform
