// Lays text out as the window system's text drawing does: optional word
// breaks at a width, "&" accelerators, tabs, and alignment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/geometry.h"

namespace tk {

enum class Alignment { Left, Right, Center };

struct TextFormat {
  Alignment alignment = Alignment::Left;
  bool wordBreak = false;
  bool accelerators = true;  // "&" underlines the next character
};

struct TextLine {
  std::string text;        // as drawn
  int underlineAt = -1;    // byte offset of the character to underline, or -1
};

// Breaks text into the lines it is drawn as.
std::vector<TextLine> LayoutText(Backend& backend, std::string_view text, const Font& font, int width,
                                 const TextFormat& format);
// Size of the laid-out text (width of the widest line, lines times line height).
Size MeasureTextBlock(Backend& backend, std::string_view text, const Font& font, int width, const TextFormat& format);
// Draws it inside r in one colour.
void DrawTextBlock(Canvas& canvas, Backend& backend, const Rect& r, std::string_view text, const Font& font,
                   Color color, const TextFormat& format);

// UTF-8 helpers.
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t c);

}  // namespace tk
