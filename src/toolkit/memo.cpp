/*
 * Draws a sunken box of text lines, each wrapped to the inner width and stacked from the top down,
 * and joins the same lines into one string for descriptions.
 */
#include "toolkit/memo.h"

#include "toolkit/bevel.h"
#include "toolkit/quote.h"
#include "toolkit/screen.h"
#include "toolkit/text_layout.h"

namespace tk {

Memo::Memo(Container& parent, std::string name, Rect bounds, std::vector<std::string> lines, MemoSettings s)
    : Control(parent, std::move(name), bounds),
      lines_(std::move(lines)),
      settings_(s),
      font_(s.font.value_or(parent.OwnerScreen().DefaultFont())) {}

std::string Memo::Text() const {
  std::string t;
  for (const auto& l : lines_) t += l + "\r\n";
  return t;
}

void Memo::Paint(Canvas& canvas, const Rect& r) {
  canvas.FillRect(r, settings_.color);
  DrawSunken(canvas, r);
  const Rect inner{r.left + 4, r.top + 3, r.width - 8, r.height - 5};
  // Intersecting keeps the text off the border and inside whatever clip the caller had set.
  canvas.SetClip(inner.Intersect(canvas.Clip()));
  Backend& b = backend();
  const int lh = b.LineHeight(font_);
  int y = inner.top;
  const TextFormat wrap{Alignment::Left, true, false};
  for (const auto& line : lines_) {
    const Size s = MeasureTextBlock(b, line, font_, inner.width, wrap);
    DrawTextBlock(canvas, b, {inner.left, y, inner.width, s.height}, line, font_, font_.color, wrap);
    // A line measured lower than one text line still takes a full line height, so blank lines keep
    // their room.
    y += std::max(s.height, lh);
  }
}

std::string Memo::Describe() const { return " text=" + Quote(Text()); }

}  // namespace tk
