/*
 * Paints a label's text in up to three passes, displaced copies first and the face on top, and
 * uses mouse capture to notice the pointer leaving. The setters store a value and ask for a
 * repaint, and the shades are chosen afresh at each painting. Locking the left-top colour puts
 * white in its place and keeps the earlier colour until the lock is lifted.
 */
#include "flight/shaded_label.h"

#include "toolkit/application.h"
#include "toolkit/text_layout.h"

namespace tarnu {

namespace {
tk::LabelSettings AsLabel(const ShadedLabelSettings& s) {
  tk::LabelSettings l;
  l.font = s.font;
  l.transparent = true;  // the shaded label is transparent and keeps its own colour
  l.alignment = s.alignment;
  return l;
}
}  // namespace

TmyLabel3d::TmyLabel3d(tk::Container& parent, std::string name, tk::Rect bounds, std::string caption,
                       ShadedLabelSettings s)
    : tk::Label(parent, std::move(name), bounds, std::move(caption), AsLabel(s)), style_(s.style) {
  SetAShadeLTSet(s.shadeLTSet);
}

void TmyLabel3d::SetAStyle3D(T3DEffect v) {
  if (v == style_) return;
  style_ = v;
  Invalidate();
}

void TmyLabel3d::SetAShadeRightBottom(tk::Color v) {
  if (v == shadeRightBottom_) return;
  shadeRightBottom_ = v;
  Invalidate();
}

// A colour refused here is not remembered: unlocking restores the one saved when the lock began.
void TmyLabel3d::SetAShadeLeftTop(tk::Color v) {
  if (shadeLTSet_ || v == shadeLeftTop_) return;  // locked to white while AShadeLTSet holds
  shadeLeftTop_ = v;
  Invalidate();
}

void TmyLabel3d::SetAHShadeOffSet(int v) {
  if (v == hShadeOffset_) return;
  hShadeOffset_ = v;
  Invalidate();
}

void TmyLabel3d::SetAVShadeOffSet(int v) {
  if (v == vShadeOffset_) return;
  vShadeOffset_ = v;
  Invalidate();
}

void TmyLabel3d::SetAShadeLTSet(bool v) {
  // Saving only on a real change keeps a second lock from storing white over the saved colour.
  if (v != shadeLTSet_) {
    shadeLTSet_ = v;
    if (v) {
      savedShadeLeftTop_ = shadeLeftTop_;
      shadeLeftTop_ = tk::Color::White();
    } else {
      shadeLeftTop_ = savedShadeLeftTop_;
    }
  }
  Invalidate();  // repainted also when the value did not change
}

void TmyLabel3d::PaintText(tk::Canvas& canvas, const tk::Rect& r) {
  // The text is always broken between words at the label's width.
  tk::TextFormat format = Format();
  format.wordBreak = true;
  tk::Backend& b = backend();
  const tk::Font& font = GetFont();
  // Sunken is raised with the two shades swapped: by default grey lies lower right when raised and
  // upper left when sunken.
  const bool sunken = style_ == T3DEffect::Resit3d;
  const tk::Color lowerRight = sunken ? shadeLeftTop_ : shadeRightBottom_;
  const tk::Color upperLeft = sunken ? shadeRightBottom_ : shadeLeftTop_;
  switch (style_) {
    case T3DEffect::Resit3d:
    case T3DEffect::Raised3d:
      tk::DrawTextBlock(canvas, b, r.Offset(1, 1), Caption(), font, lowerRight, format);
      tk::DrawTextBlock(canvas, b, r.Offset(-1, -1), Caption(), font, upperLeft, format);
      break;
    case T3DEffect::Shadowed3d:
      tk::DrawTextBlock(canvas, b, r.Offset(hShadeOffset_, vShadeOffset_), Caption(), font, shadeRightBottom_, format);
      break;
    case T3DEffect::Normal3d: break;
  }
  tk::DrawTextBlock(canvas, b, r, Caption(), font, Enabled() ? font.color : tk::Color::GrayText(), format);
}

void TmyLabel3d::MouseMove(tk::Point p) {
  tk::Application& app = tk::App();
  // Holding the capture brings moves outside the label here too; without it, leaving would go
  // unnoticed.
  if (app.Capture() != this) app.SetCapture(this);
  if (app.Capture() != this) return;
  // Label coordinates as the window system reports them: signed 16-bit.
  const auto x = static_cast<std::int16_t>(p.x);
  const auto y = static_cast<std::int16_t>(p.y);
  // The far edges still count as inside: at width 100, x = 100 stays and 101 leaves. An x of 65535
  // has become -1 and leaves as well.
  if (x < 0 || y < 0 || x > Width() || y > Height()) {
    app.ReleaseCapture();
    if (OnMouseOut) OnMouseOut(*this);
  }
}

}  // namespace tarnu
