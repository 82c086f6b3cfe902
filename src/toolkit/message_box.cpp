/*
 * Sizes, places and draws a modal box: an icon for some kinds, a block of text and a centred OK
 * button. Layout has to run before Paint and OkButton, which both work from the bounds it stores.
 * Measuring and painting share the same constants, so a change to the spacing in one needs the
 * matching change in the other.
 */
#include "toolkit/message_box.h"

#include <algorithm>

#include "toolkit/bevel.h"
#include "toolkit/text_layout.h"

namespace tk {

namespace {
const Font kBoxFont{"MS Sans Serif", 13, false, Color::Black()};
constexpr int kMargin = 16;
constexpr int kIcon = 32;
constexpr Size kButton{75, 23};
constexpr int kStackStep = 16;

bool HasIcon(MessageBox::Kind k) { return k != MessageBox::Kind::Notice; }
}  // namespace

void MessageBox::Layout(Backend& backend, Rect area, int stackIndex) {
  const Size textSize = MeasureTextBlock(backend, this->text, kBoxFont, 1 << 20, {Alignment::Left, false, false});
  const int iconSpace = HasIcon(kind) ? kIcon + kMargin : 0;
  const int w = std::max(iconSpace + textSize.width + 2 * kMargin, kButton.width + 2 * kMargin);
  const int h = kMargin + std::max(textSize.height, HasIcon(kind) ? kIcon : 0) + kMargin + kButton.height + 12;
  // A box opened over others steps down and right so that both can be seen,
  // and starts again from the centre before it would leave the area.
  const int spare = std::min((area.width - w) / 2, (area.height - h) / 2);
  // With 190 spare pixels there are 190 / 16 + 1 = 12 positions, offset by 0 to 176; the box with
  // index 12 is back at the centre. Without spare room there is one position, the centre.
  const int steps = spare > 0 ? spare / kStackStep + 1 : 1;
  const int offset = kStackStep * (stackIndex % steps);
  bounds = {area.left + (area.width - w) / 2 + offset, area.top + (area.height - h) / 2 + offset, w, h};
}

Rect MessageBox::OkButton() const {
  return {(bounds.width - kButton.width) / 2, bounds.height - kButton.height - 12, kButton.width, kButton.height};
}

void MessageBox::Paint(Canvas& canvas, Backend& backend) const {
  const Rect all{0, 0, bounds.width, bounds.height};
  canvas.SetClip(all);
  canvas.FillRect(all, Color::ButtonFace());
  int textLeft = kMargin;
  if (HasIcon(kind)) {
    // The stop icon: a red disc with a white cross.
    const Rect icon{kMargin, kMargin, kIcon, kIcon};
    canvas.FillEllipse(icon, Color::Red());
    // Two diagonals of 2x2 squares, kept 8 pixels from the icon's top; the second one mirrors the
    // first.
    for (int i = 8; i < kIcon - 8; ++i) {
      canvas.FillRect({icon.left + i, icon.top + i, 2, 2}, Color::White());
      canvas.FillRect({icon.left + kIcon - 2 - i, icon.top + i, 2, 2}, Color::White());
    }
    textLeft += kIcon + kMargin;
  }
  const int lh = backend.LineHeight(kBoxFont);
  // Beside an icon the line is centred on the icon's height: a 15 pixel line starts at 16 + 17 / 2
  // = 24.
  const int textTop = HasIcon(kind) ? kMargin + (kIcon - lh) / 2 : kMargin;
  DrawTextBlock(canvas, backend, {textLeft, textTop, bounds.width - textLeft - kMargin, lh}, text, kBoxFont,
                Color::Black(), {Alignment::Left, false, false});
  const Rect ok = OkButton();
  DrawFrame(canvas, ok, Color::Black());
  DrawRaised(canvas, {ok.left + 1, ok.top + 1, ok.width - 2, ok.height - 2});
  DrawTextBlock(canvas, backend, {ok.left, ok.top + (ok.height - lh) / 2, ok.width, lh}, "OK", kBoxFont, Color::Black(),
                {Alignment::Center, false, false});
}

}  // namespace tk
