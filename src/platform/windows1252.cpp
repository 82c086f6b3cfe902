/*
 * Translates between UTF-8 and Windows-1252 through a 128-entry table for the bytes from 0x80 up;
 * lower values pass straight through as ASCII. The table is filled from constants or from SDL's
 * converter, and either way 0 marks a byte without a character. Encoding searches the table by
 * code point and decoding indexes it by byte, so a text survives the round trip only with the same
 * table both ways.
 */
#include "platform/windows1252.h"

#include <SDL.h>

#include "toolkit/text_layout.h"

namespace platform {

UpperHalf BuiltInUpperHalf() {
  // 0x80..0x9F differ from Latin-1; 0xA0..0xFF are the same code points.
  static constexpr char32_t kSpecial[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
  };
  UpperHalf table{};
  for (int i = 0; i < 32; ++i) table[i] = kSpecial[i];
  // Index 32 gives 0x80 + 32 = 0xA0, the first byte whose code point equals its own number.
  for (int i = 32; i < 128; ++i) table[i] = static_cast<char32_t>(0x80 + i);
  return table;
}

bool UpperHalfFromIconv(UpperHalf& table) {
  SDL_iconv_t cd = SDL_iconv_open("UTF-32LE", "WINDOWS-1252");
  if (cd == reinterpret_cast<SDL_iconv_t>(-1)) return false;
  for (int i = 0; i < 128; ++i) {
    const char in[1] = {static_cast<char>(0x80 + i)};
    unsigned char out[4] = {};
    const char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = 4;
    SDL_iconv(cd, nullptr, nullptr, nullptr, nullptr);  // reset the state
    const size_t rc = SDL_iconv(cd, &inp, &inLeft, &outp, &outLeft);
    // A complete conversion uses up the one input byte and fills all four output bytes; anything
    // else becomes 0.
    const bool converted = rc != SDL_ICONV_ERROR && rc != SDL_ICONV_EILSEQ && rc != SDL_ICONV_EINVAL &&
                           rc != SDL_ICONV_E2BIG && inLeft == 0 && outLeft == 0;
    table[i] = converted ? static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24) : 0;
  }
  SDL_iconv_close(cd);
  return true;
}

bool EncodeWindows1252(const UpperHalf& table, std::string_view utf8, std::string& out) {
  out.clear();
  for (char32_t c : tk::ToUtf32(utf8)) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    bool found = false;
    // Code point 0 has taken the ASCII branch, so the table's 0 entries cannot match here. U+20AC,
    // at index 0 of the built-in table, becomes byte 0x80.
    for (int i = 0; i < 128 && !found; ++i) {
      if (table[i] == c) {
        out.push_back(static_cast<char>(0x80 + i));
        found = true;
      }
    }
    if (!found) return false;
  }
  return true;
}

std::string DecodeWindows1252(const UpperHalf& table, std::string_view bytes) {
  std::u32string text;
  text.reserve(bytes.size());
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    const char32_t c = b < 0x80 ? b : table[b - 0x80];
    text.push_back(c != 0 ? c : b);
  }
  return tk::ToUtf8(text);
}

}  // namespace platform
