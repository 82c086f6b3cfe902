// Loads the input as a picture, both as a file read by its path (as an image
// control does) and as a picture held in memory (as the layouts' stored
// pictures are). Either it is refused with the toolkit's error or it decodes
// to a picture no larger than the limits.
#include <cstdint>

#include "fuzz_support.h"
#include "platform/bmp_header.h"
#include "toolkit/error.h"

namespace {

void CheckSize(const tk::Picture& p) {
  const std::int64_t w = p.Width(), h = p.Height();
  if (w <= 0 || h <= 0 || w > platform::kMaxPictureSide || h > platform::kMaxPictureSide ||
      w * h > platform::kMaxPicturePixels)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& game = fuzz_support::Game();
  static const std::string path = fuzz_support::ScratchFolder() + "/picture.bmp";
  try {
    CheckSize(*game.backend.PictureFromMemory(data, size));
  } catch (const tk::Error&) {
  }
  fuzz_support::WriteFile(path, data, size);
  try {
    CheckSize(*game.backend.LoadPicture(path, "bmp/picture.bmp"));
  } catch (const tk::Error&) {
  }
  return 0;
}
