// Windows-1252, the single-byte character set of the game's text files.
// Bytes below 0x80 are ASCII; the upper half is held as a table, read from
// the system's converter when it has one, else from the built-in copy.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

// Code point of each byte 0x80..0xFF; 0 where the character set has none.
using UpperHalf = std::array<char32_t, 128>;

UpperHalf BuiltInUpperHalf();
// The same table as SDL_iconv converts it; false when no converter exists.
bool UpperHalfFromIconv(UpperHalf& table);

// False (out unspecified) when a character has no byte in the set.
bool EncodeWindows1252(const UpperHalf& table, std::string_view utf8, std::string& out);
// The five bytes without a character come back as the control code of the
// same number, as the window system reads them.
std::string DecodeWindows1252(const UpperHalf& table, std::string_view bytes);

}  // namespace platform
