// A look at a WAV file's chunks before it is decoded: only a RIFF WAVE file
// whose every chunk lies within the file, and whose samples last no longer
// than any sound could, is handed to the decoder. So a truncated file, a
// chunk that claims gigabytes or a sound that would unpack to gigabytes is
// refused before anything is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Larger than any sound of the game by far; a larger file is not read.
inline constexpr std::int64_t kMaxSoundFileBytes = 64 * 1024 * 1024;
// The longest sound a player is opened with.
inline constexpr std::int64_t kMaxSoundSeconds = 120;

// Why the bytes are no WAV file to decode; empty when they may be.
std::string WaveProblem(const unsigned char* data, std::size_t size);

}  // namespace platform
