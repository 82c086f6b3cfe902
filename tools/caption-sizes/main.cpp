// tarnu-caption-sizes: how wide and high text comes out in the game's fonts,
// for comparing builds (the page's against the desktop's, scripts/test-web.sh).
//
//   tarnu-caption-sizes CATALOGUE      (run in the game's folder: fonts/)
//
// The catalogue (tests/web/caption_catalogue.py writes it from the game's
// sources) names the fonts the game draws in ("font FAMILY PIXELS BOLD") and
// every text it can show ("text TEXT"). Each text is measured in each font as
// a label measures its caption; then, for the text a player brings (a
// pilot's name, the record file), every character the game can draw and
// every pair of them, in each font. One line per measure, in a fixed order.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "toolkit/text_layout.h"

namespace {

// What the game can draw: the characters of Latin-1 and of Windows-1252 but
// the control characters, and the replacement for text that was not UTF-8.
std::vector<std::string> Repertoire(platform::SdlBackend& backend) {
  std::u32string chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) chars.push_back(c);
  for (int byte = 0x80; byte < 0xA0; ++byte) {
    const std::u32string c = tk::ToUtf32(backend.FromWindows1252(std::string(1, static_cast<char>(byte))));
    if (c.size() == 1 && c[0] >= 0x100 && c[0] != 0xFFFD) chars.push_back(c[0]);
  }
  chars.push_back(0xFFFD);
  std::vector<std::string> out;
  for (char32_t c : chars) out.push_back(tk::ToUtf8(std::u32string(1, c)));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tarnu-caption-sizes CATALOGUE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "tarnu-caption-sizes: cannot read " << argv[1] << '\n';
    return 2;
  }
  std::vector<tk::Font> fonts;
  std::vector<std::string> texts;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("text ")) {
      texts.push_back(line.substr(5));
    } else if (line.starts_with("font ")) {
      // "font FAMILY WORDS PIXELS BOLD": the family is everything before the last two.
      const std::size_t boldAt = line.rfind(' ');
      const std::size_t pixelsAt = line.rfind(' ', boldAt - 1);
      tk::Font f;
      f.family = line.substr(5, pixelsAt - 5);
      f.pixels = std::stoi(line.substr(pixelsAt + 1, boldAt - pixelsAt - 1));
      f.bold = line.substr(boldAt + 1) == "1";
      fonts.push_back(f);
    }
  }
  try {
    platform::SdlSystem sdl(platform::Mode::Headless);
    platform::SdlBackend backend(false);
    const std::vector<std::string> chars = Repertoire(backend);
    for (const tk::Font& f : fonts) {
      std::printf("font %s %d %d: line height %d\n", f.family.c_str(), f.pixels, f.bold ? 1 : 0,
                  backend.LineHeight(f));
      for (const std::string& t : texts) {
        const tk::Size s = backend.MeasureText(t, f);
        std::printf("%d %d %s\n", s.width, s.height, t.c_str());
      }
      // A row of widths per first character: it alone, then followed by each.
      for (const std::string& first : chars) {
        std::string row = first + ' ' + std::to_string(backend.MeasureText(first, f).width) + ':';
        for (const std::string& second : chars) row += ' ' + std::to_string(backend.MeasureText(first + second, f).width);
        std::printf("%s\n", row.c_str());
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "tarnu-caption-sizes: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
