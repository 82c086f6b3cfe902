#include "toolkit/label.h"

#include "toolkit/application.h"
#include "toolkit/quote.h"
#include "toolkit/screen.h"

namespace tk {

Label::Label(Container& parent, std::string name, Rect bounds, std::string caption, LabelSettings s)
    : Control(parent, std::move(name), bounds),
      caption_(std::move(caption)),
      settings_(s),
      font_(s.font.value_or(parent.OwnerScreen().DefaultFont())),
      color_(s.color.value_or(parent.ClientColor())) {
  if (!settings_.autoSize) return;
  // The font is opened now, so that one that cannot be opened stops the
  // start; the caption is measured when the label's size is first needed.
  backend().LineHeight(font_);
  SizeLater();
}

void Label::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  // Still to be measured: the new caption only is (the label ends where
  // measuring each caption in turn would have left it).
  if (!SizePending()) FitToContent();
  Invalidate();
}

void Label::SetFontColor(Color c) {
  if (c == font_.color) return;
  font_.color = c;
  Invalidate();
}

void Label::SetTransparent(bool v) {
  settings_.transparent = v;
  Invalidate();
}

TextFormat Label::Format() const { return {settings_.alignment, settings_.wordWrap, settings_.showAccelChar}; }

void Label::FitToContent() {
  if (!settings_.autoSize) return;
  Backend& b = backend();
  Size s = MeasureTextBlock(b, caption_, font_, settings_.wordWrap ? Width() : 1 << 20, Format());
  if (caption_.empty()) s.height = b.LineHeight(font_);
  int left = Left();
  if (settings_.alignment == Alignment::Right) left += Width() - s.width;
  SetBounds({left, Top(), settings_.wordWrap ? Width() : s.width, s.height});
}

void Label::Paint(Canvas& canvas, const Rect& r) {
  if (!settings_.transparent) canvas.FillRect(r, color_);
  PaintText(canvas, r);
}

void Label::PaintText(Canvas& canvas, const Rect& r) {
  const Color c = Enabled() ? font_.color : Color::GrayText();
  DrawTextBlock(canvas, backend(), r, caption_, font_, c, Format());
}

std::string Label::Describe() const { return " caption=" + Quote(caption_) + " color=" + font_.color.Hex(); }

}  // namespace tk
