#include "toolkit/edit.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/bevel.h"
#include "toolkit/keys.h"
#include "toolkit/quote.h"
#include "toolkit/screen.h"
#include "toolkit/text_layout.h"

namespace tk {

namespace {
constexpr int kInset = 3;  // border and margin before the text
}

Edit::Edit(Container& parent, std::string name, Rect bounds, EditSettings s)
    : Control(parent, std::move(name), bounds), settings_(s), font_(s.font.value_or(parent.OwnerScreen().DefaultFont())) {
  if (settings_.fitHeightToFont) SetBounds({Left(), Top(), Width(), backend().LineHeight(font_) + 2 * kInset + 2});
}

std::string Edit::Text() const { return ToUtf8(text_); }

void Edit::SetText(const std::string& utf8) {
  text_ = ToUtf32(utf8);
  caret_ = anchor_ = 0;
  scroll_ = 0;
  Invalidate();
}

std::string Edit::SelectedText() const {
  const auto [a, b] = std::minmax(anchor_, caret_);
  return ToUtf8(text_.substr(a, b - a));
}

bool Edit::Allowed(char32_t c) const { return c >= 0x20 && c != 0x7F && (!Accepts || Accepts(c)); }

void Edit::DeleteSelection() {
  const auto [a, b] = std::minmax(anchor_, caret_);
  text_.erase(a, b - a);
  caret_ = anchor_ = a;
}

void Edit::Insert(std::u32string_view text) {
  DeleteSelection();
  text_.insert(caret_, text);
  caret_ += text.size();
  anchor_ = caret_;
  ScrollToCaret();
  Invalidate();
}

void Edit::MoveCaret(std::size_t to, bool extend) {
  caret_ = std::min(to, text_.size());
  if (!extend) anchor_ = caret_;
  ScrollToCaret();
  Invalidate();
}

int Edit::TextX(std::size_t pos) {
  return backend().MeasureText(ToUtf8(std::u32string_view(text_).substr(0, pos)), font_).width;
}

std::size_t Edit::PositionAt(int x) {
  const int target = x - kInset + scroll_;
  std::size_t best = 0;
  int bestDist = 1 << 30;
  for (std::size_t i = 0; i <= text_.size(); ++i) {
    const int d = std::abs(TextX(i) - target);
    if (d < bestDist) bestDist = d, best = i;
  }
  return best;
}

void Edit::ScrollToCaret() {
  const int visible = Width() - 2 * kInset;
  const int x = TextX(caret_);
  if (x - scroll_ > visible - 1) scroll_ = x - visible + 1;
  if (x < scroll_) scroll_ = x;
  scroll_ = std::max(0, scroll_);
}

void Edit::MouseDown(Point p, bool shift) { MoveCaret(PositionAt(p.x), shift); }

void Edit::MouseDrag(Point p) { MoveCaret(PositionAt(p.x), true); }

void Edit::TypeChar(char32_t c) {
  if (settings_.readOnly || !Allowed(c)) return;
  const char32_t one[1] = {c};
  Insert(std::u32string_view(one, 1));
}

void Edit::KeyDown(Key k, bool shift, bool ctrl) {
  Application& app = App();
  if (ctrl) {
    switch (k) {
      case Key::A: anchor_ = 0; MoveCaret(text_.size(), true); return;
      case Key::C: if (HasSelection()) app.clipboard = SelectedText(); return;
      case Key::X:
        if (HasSelection() && !settings_.readOnly) {
          app.clipboard = SelectedText();
          DeleteSelection();
          ScrollToCaret();
          Invalidate();
        }
        return;
      case Key::V: {
        if (settings_.readOnly) return;
        std::u32string pasted;
        for (char32_t c : ToUtf32(app.clipboard)) {
          if (c == U'\r' || c == U'\n') break;  // one line only
          if (Allowed(c)) pasted.push_back(c);
        }
        Insert(pasted);
        return;
      }
      default: break;
    }
  }
  switch (k) {
    case Key::Left:
      if (HasSelection() && !shift) MoveCaret(std::min(caret_, anchor_), false);
      else MoveCaret(caret_ == 0 ? 0 : caret_ - 1, shift);
      break;
    case Key::Right:
      if (HasSelection() && !shift) MoveCaret(std::max(caret_, anchor_), false);
      else MoveCaret(caret_ + 1, shift);
      break;
    case Key::Home: MoveCaret(0, shift); break;
    case Key::End: MoveCaret(text_.size(), shift); break;
    case Key::Backspace:
      if (settings_.readOnly) break;
      if (!HasSelection() && caret_ > 0) anchor_ = caret_ - 1;
      DeleteSelection();
      ScrollToCaret();
      Invalidate();
      break;
    case Key::Delete:
      if (settings_.readOnly) break;
      if (!HasSelection() && caret_ < text_.size()) anchor_ = caret_ + 1;
      DeleteSelection();
      ScrollToCaret();
      Invalidate();
      break;
    default: break;  // Enter does nothing in a one-line box
  }
}

void Edit::Paint(Canvas& canvas, const Rect& r) {
  canvas.FillRect(r, settings_.color);
  DrawSunken(canvas, r);
  const Rect inner{r.left + 2, r.top + 2, r.width - 4, r.height - 4};
  canvas.SetClip(inner.Intersect(canvas.Clip()));
  Backend& b = backend();
  const int lh = b.LineHeight(font_);
  const int x0 = r.left + kInset - scroll_;
  const int y = r.top + (r.height - lh) / 2;
  const bool focused = Focused() && OwnerScreen().Active();
  if (HasSelection() && focused) {
    const auto [a, e] = std::minmax(anchor_, caret_);
    canvas.FillRect({x0 + TextX(a), y, TextX(e) - TextX(a), lh}, Color::Highlight());
  }
  canvas.DrawText(x0, y, Text(), font_, font_.color);
  if (HasSelection() && focused) {
    // Selected characters in white over the highlight.
    const auto [a, e] = std::minmax(anchor_, caret_);
    canvas.DrawText(x0 + TextX(a), y, ToUtf8(std::u32string_view(text_).substr(a, e - a)), font_, Color::White());
  }
  if (focused && !settings_.readOnly) canvas.FillRect({x0 + TextX(caret_), y, 1, lh}, Color::Black());
}

std::string Edit::Describe() const { return " text=" + Quote(Text()); }

}  // namespace tk
