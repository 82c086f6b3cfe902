#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

std::uint64_t U16(const unsigned char* p) { return static_cast<std::uint64_t>(p[0]) | static_cast<std::uint64_t>(p[1]) << 8; }
std::uint64_t U32(const unsigned char* p) { return U16(p) | U16(p + 2) << 16; }
bool Named(const unsigned char* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

struct Format {
  std::uint64_t channels = 0;
  std::uint64_t frequency = 0;
  std::uint64_t bitsPerSample = 0;
};

// How long `bytes` of samples in this format play at the most. No encoding
// the decoder knows packs a sample into fewer than 4 bits.
std::uint64_t LongestSeconds(const Format& f, std::uint64_t bytes) {
  const std::uint64_t bits = std::max<std::uint64_t>(f.bitsPerSample, 4);
  return bytes * 8 / (f.channels * bits) / f.frequency;
}

}  // namespace

std::string WaveProblem(const unsigned char* data, std::size_t size) {
  if (size < 12 || !Named(data, "RIFF") || !Named(data + 8, "WAVE")) return "not a WAV file";
  Format format;
  bool haveFormat = false;
  // Chunk after chunk: an id, a length, the bytes and a pad byte to an even
  // length. The pad may be missing at the very end of the file.
  for (std::size_t at = 12; at + 8 <= size;) {
    const unsigned char* chunk = data + at;
    const std::uint64_t length = U32(chunk + 4);
    if (length > size - at - 8) return "the file is truncated";
    if (Named(chunk, "fmt ")) {
      if (length < 16) return "the sound format is damaged";
      format = {U16(chunk + 10), U32(chunk + 12), U16(chunk + 22)};
      if (format.channels == 0 || format.frequency == 0) return "the sound format is damaged";
      haveFormat = true;
    }
    if (Named(chunk, "data")) {
      if (!haveFormat) return "the sound format comes after the samples";
      if (LongestSeconds(format, length) > kMaxSoundSeconds) return "the sound is too long";
      return "";
    }
    at += 8 + static_cast<std::size_t>(length) + (length & 1);
  }
  return haveFormat ? "the file has no samples" : "the file has no sound format";
}

}  // namespace platform
