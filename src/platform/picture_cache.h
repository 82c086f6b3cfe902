// Decoded pictures by the contents of their files, held weakly. Loading a
// file again whose bytes are those of a picture some image still shows (the
// menu's buttons, the background three screens share) hands out that
// picture instead of decoding it again; a file whose bytes changed is
// decoded afresh, and nothing is kept alive that no image shows. Contents
// are told apart by their size and a 64-bit digest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "toolkit/backend.h"

namespace platform {

class PictureCache {
 public:
  using Key = std::pair<std::size_t, std::uint64_t>;
  static Key KeyOf(const unsigned char* bytes, std::size_t size);

  // The live picture decoded from these contents, or null.
  std::shared_ptr<tk::Picture> Find(const Key& key);
  // Remembers that these contents decode to this picture, while it lives.
  void Keep(const Key& key, const std::shared_ptr<tk::Picture>& picture);

 private:
  std::map<Key, std::weak_ptr<tk::Picture>> pictures_;
};

}  // namespace platform
