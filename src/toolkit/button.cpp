/*
 * Push button whose keyboard routes, space as a character and Enter as a key, meet in Press, while
 * the application calls OnClick itself for a mouse click.
 */
#include "toolkit/button.h"

#include "toolkit/bevel.h"
#include "toolkit/keys.h"
#include "toolkit/quote.h"
#include "toolkit/screen.h"
#include "toolkit/text_layout.h"

namespace tk {

Button::Button(Container& parent, std::string name, Rect bounds, std::string caption)
    : Control(parent, std::move(name), bounds), caption_(std::move(caption)) {}

void Button::Press() {
  if (OnClick) OnClick();
}

void Button::TypeChar(char32_t c) {
  if (c == U' ') Press();
}

// Space is left to TypeChar, so a stroke reported both as key and character presses once.
void Button::KeyDown(Key k, bool, bool) {
  if (k == Key::Enter) Press();
}

void Button::Paint(Canvas& canvas, const Rect& r) {
  canvas.FillRect(r, Color::ButtonFace());
  if (Focused()) {
    DrawFrame(canvas, r, Color::Black());
    // The black frame takes the outermost pixel, so the bevel moves in by one.
    DrawRaised(canvas, {r.left + 1, r.top + 1, r.width - 2, r.height - 2});
  } else {
    DrawRaised(canvas, r);
  }
  const Font& font = OwnerScreen().DefaultFont();
  Backend& b = backend();
  const int lh = b.LineHeight(font);
  // Centres one line vertically: height 25 with line height 13 starts 6 pixels down.
  const Rect text{r.left, r.top + (r.height - lh) / 2, r.width, lh};
  DrawTextBlock(canvas, b, text, caption_, font, Enabled() ? Color::Black() : Color::GrayText(),
                {Alignment::Center, false, true});
  // Four pixels in clears the frame and the two-pixel bevel, leaving one pixel of face between.
  if (Focused()) {
    // The dotted focus rectangle, drawn as a light grey frame.
    DrawFrame(canvas, {r.left + 4, r.top + 4, r.width - 8, r.height - 8}, Color::ButtonShadow());
  }
}

std::string Button::Describe() const { return " caption=" + Quote(caption_); }

}  // namespace tk
