/*
 * Keys pictures by the size and digest of their file's bytes and remembers them through weak
 * pointers, so the cache itself never keeps a picture alive. A caller asks Find first and, on
 * null, decodes and calls Keep.
 */
#include "platform/picture_cache.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

std::uint64_t RotateLeft(std::uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

// One word into the digest, as in the rounds of the xxHash family.
std::uint64_t Round(std::uint64_t digest, std::uint64_t word) {
  return RotateLeft(digest + word * kPrime2, 31) * kPrime1;
}

std::uint64_t Finish(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  return x ^ (x >> 33);
}

}  // namespace

PictureCache::Key PictureCache::KeyOf(const unsigned char* bytes, std::size_t size) {
  std::uint64_t digest = kPrime1 ^ size;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, 8);
    digest = Round(digest, word);
  }
  // With 19 bytes the loop takes two words and the last 3 go into this zero-filled one. The size
  // in the key tells apart contents that differ only in trailing zeros.
  std::uint64_t tail = 0;
  if (at < size) std::memcpy(&tail, bytes + at, size - at);
  return {size, Finish(Round(digest, tail))};
}

std::shared_ptr<tk::Picture> PictureCache::Find(const Key& key) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return nullptr;
  return it->second.lock();
}

void PictureCache::Keep(const Key& key, const std::shared_ptr<tk::Picture>& picture) {
  // Entries of dead pictures are dropped only here; until then Find gives null for them.
  std::erase_if(pictures_, [](const auto& item) { return item.second.expired(); });
  pictures_[key] = picture;
}

}  // namespace platform
