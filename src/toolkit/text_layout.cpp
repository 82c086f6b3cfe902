/*
 * Splits text into paragraphs and, if asked, into wrapped lines, and measures or draws the result.
 * LayoutText does the breaking; MeasureTextBlock and DrawTextBlock both go through it, so with the
 * same width, font and format they agree on the lines. Accelerator marks are stripped before
 * anything is measured, and the underline's byte offset is carried along as a paragraph is cut.
 * The UTF-8 helpers at the top stand apart from the layout.
 */
#include "toolkit/text_layout.h"

#include <algorithm>

namespace tk {

std::u32string ToUtf32(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int extra = 0;
    // The lead byte tells how many bytes follow: C3 A9 gives 3 from the first, then 3 << 6 | 0x29
    // = 0xE9.
    if (c >= 0xF0) cp = c & 0x07, extra = 3;
    else if (c >= 0xE0) cp = c & 0x0F, extra = 2;
    else if (c >= 0xC0) cp = c & 0x1F, extra = 1;
    ++i;
    // A sequence cut short by the end of the text gives the bits read so far.
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
  return out;
}

std::string ToUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // U+20AC, for one, becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out += ToUtf8(c);
  return out;
}

namespace {

// Strips accelerator marks from one paragraph, remembering the underlined character.
TextLine StripAccelerators(std::string_view s, bool accelerators) {
  TextLine line;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\t') {
      line.text += "        ";
      continue;
    }
    if (accelerators && s[i] == '&') {
      // A doubled && is one literal ampersand, not a mark.
      if (i + 1 < s.size() && s[i + 1] == '&') {
        line.text += '&';
        ++i;
        continue;
      }
      // Only the first mark counts; later ones, and one at the very end, just vanish. The offset
      // is taken in the stripped text, so &File gives 0.
      if (line.underlineAt < 0 && i + 1 < s.size()) line.underlineAt = static_cast<int>(line.text.size());
      continue;
    }
    line.text += s[i];
  }
  return line;
}

}  // namespace

std::vector<TextLine> LayoutText(Backend& backend, std::string_view text, const Font& font, int width,
                                 const TextFormat& format) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  // With <= rather than <, empty text gives one empty line, and a line break at the end adds one
  // more.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    TextLine para = StripAccelerators(text.substr(start, end - start), format.accelerators);
    if (!format.wordBreak || backend.MeasureText(para.text, font).width <= width) {
      lines.push_back(para);
    } else {
      // Break between words at the width; a word wider than the line stays whole.
      std::string rest = para.text;
      int underline = para.underlineAt;
      while (!rest.empty()) {
        std::size_t cut = rest.size();
        if (backend.MeasureText(rest, font).width > width) {
          std::size_t lastFit = std::string::npos;
          // Stops at the first space whose prefix is too wide, as longer prefixes are taken to be
          // no narrower.
          for (std::size_t sp = rest.find(' '); sp != std::string::npos; sp = rest.find(' ', sp + 1)) {
            if (backend.MeasureText(rest.substr(0, sp), font).width <= width)
              lastFit = sp;
            else
              break;
          }
          cut = lastFit == std::string::npos ? rest.find(' ') : lastFit;
          if (cut == std::string::npos) cut = rest.size();
        }
        TextLine l{rest.substr(0, cut), underline >= 0 && underline < static_cast<int>(cut) ? underline : -1};
        lines.push_back(l);
        // Spaces at the break belong to neither line. A cut of 0 happens only at a leading space,
        // which is skipped here, so rest always shrinks.
        std::size_t next = cut;
        while (next < rest.size() && rest[next] == ' ') ++next;
        // When "one two three" is cut at 7, a mark on the t at 8 becomes 0 in the next line.
        underline = underline >= static_cast<int>(next) ? underline - static_cast<int>(next) : -1;
        rest = rest.substr(next);
      }
    }
    if (end >= text.size()) break;
    start = end + 1;
    // CR LF is one break, not two.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

Size MeasureTextBlock(Backend& backend, std::string_view text, const Font& font, int width, const TextFormat& format) {
  const auto lines = LayoutText(backend, text, font, width, format);
  // Empty text still measures one line high.
  Size s{0, static_cast<int>(lines.size()) * backend.LineHeight(font)};
  for (const auto& l : lines) s.width = std::max(s.width, backend.MeasureText(l.text, font).width);
  return s;
}

void DrawTextBlock(Canvas& canvas, Backend& backend, const Rect& r, std::string_view text, const Font& font,
                   Color color, const TextFormat& format) {
  const int lh = backend.LineHeight(font);
  int y = r.top;
  for (const auto& line : LayoutText(backend, text, font, r.width, format)) {
    const int w = backend.MeasureText(line.text, font).width;
    int x = r.left;
    if (format.alignment == Alignment::Right) x = r.Right() - w;
    if (format.alignment == Alignment::Center) x = r.left + (r.width - w) / 2;
    if (!line.text.empty()) canvas.DrawText(x, y, line.text, font, color);
    if (line.underlineAt >= 0) {
      const std::size_t at = static_cast<std::size_t>(line.underlineAt);
      // The offset is where the character starts; its UTF-8 continuation bytes (10xxxxxx) are
      // counted in, so that the whole character is underlined.
      std::size_t len = 1;
      while (at + len < line.text.size() && (static_cast<unsigned char>(line.text[at + len]) & 0xC0) == 0x80) ++len;
      const int ux = x + backend.MeasureText(line.text.substr(0, at), font).width;
      const int uw = backend.MeasureText(line.text.substr(at, len), font).width;
      canvas.FillRect({ux, y + lh - 2, uw, 1}, color);
    }
    y += lh;
  }
}

}  // namespace tk
