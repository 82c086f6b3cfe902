#include "toolkit/edit.h"

#include <algorithm>
#include <cstdlib>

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
  runEnds_.clear();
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
  ForgetRunsFrom(a);
  caret_ = anchor_ = a;
}

void Edit::Insert(std::u32string_view text) {
  const auto [a, b] = std::minmax(anchor_, caret_);
  const std::size_t room = kEditMaxLength - std::min(kEditMaxLength, text_.size() - (b - a));
  text = text.substr(0, room);
  if (text.empty() && a == b) return;  // a full box: nothing changes
  DeleteSelection();
  text_.insert(caret_, text);
  ForgetRunsFrom(caret_);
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

// Measured in runs of kRun characters, each kept until the text changes in
// it: a position deep into a long text costs a sum and one short
// measurement (a prefix of tens of thousands of characters would take the
// font library tens of milliseconds). Kerning across the end of a run is
// not counted; no name that fits the box is that long.
int Edit::TextX(std::size_t pos) {
  const auto width = [&](std::size_t from, std::size_t count) {
    return backend().MeasureText(ToUtf8(std::u32string_view(text_).substr(from, count)), font_).width;
  };
  const std::size_t run = pos / kRun;
  while (runEnds_.size() < run) {
    const std::size_t k = runEnds_.size();
    runEnds_.push_back((k == 0 ? 0 : runEnds_[k - 1]) + width(k * kRun, kRun));
  }
  return (run == 0 ? 0 : runEnds_[run - 1]) + width(run * kRun, pos - run * kRun);
}

void Edit::ForgetRunsFrom(std::size_t pos) { runEnds_.resize(std::min(runEnds_.size(), pos / kRun)); }

// Found by halving, as positions lie further right the further into the
// text they are: a box of tens of thousands of characters measures a few
// dozen prefixes, not all of them.
std::size_t Edit::FirstPositionFrom(int x) {
  std::size_t lo = 0, hi = text_.size() + 1;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (TextX(mid) < x) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

std::size_t Edit::PositionAt(int x) {
  const int target = x - kInset + scroll_;
  const std::size_t after = std::min(FirstPositionFrom(target), text_.size());
  if (after > 0 && target - TextX(after - 1) <= std::abs(TextX(after) - target)) return after - 1;
  return after;
}

void Edit::ScrollToCaret() {
  const int visible = Width() - 2 * kInset;
  const int x = TextX(caret_);
  if (x - scroll_ > visible - 1) scroll_ = x - visible + 1;
  if (x < scroll_) scroll_ = x;
  scroll_ = std::max(0, scroll_);
}

void Edit::MouseDown(Point p, bool shift) { MoveCaret(PositionAt(p.x), shift); }

bool Edit::MouseDrag(Point p) {
  const std::size_t caret = caret_;
  const int scroll = scroll_;
  MoveCaret(PositionAt(p.x), true);
  return caret_ != caret || scroll_ != scroll;
}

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
  // Only the characters in view are drawn (those partly in view included,
  // and one more for a glyph that reaches over its neighbour), so a long
  // text paints as fast as a short one.
  const std::size_t first = std::max<std::size_t>(FirstPositionFrom(scroll_ + 1), 1) - 1;
  const std::size_t last = std::min(FirstPositionFrom(scroll_ + Width() - 2 * kInset) + 1, text_.size());
  const auto drawRun = [&](std::size_t from, std::size_t to, Color color) {
    from = std::max(from, first);
    to = std::min(to, last);
    if (from < to) canvas.DrawText(x0 + TextX(from), y, ToUtf8(std::u32string_view(text_).substr(from, to - from)), font_, color);
  };
  const auto [a, e] = std::minmax(anchor_, caret_);
  if (HasSelection() && focused) canvas.FillRect({x0 + TextX(a), y, TextX(e) - TextX(a), lh}, Color::Highlight());
  drawRun(first, last, font_.color);
  if (HasSelection() && focused) drawRun(a, e, Color::White());  // selected characters in white over the highlight
  if (focused && !settings_.readOnly) canvas.FillRect({x0 + TextX(caret_), y, 1, lh}, Color::Black());
}

std::string Edit::Describe() const { return " text=" + Quote(Text()); }

}  // namespace tk
