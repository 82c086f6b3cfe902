// A text label: caption, font, colour, transparency, alignment, auto-size,
// word wrap and "&" accelerators.
#pragma once

#include <optional>
#include <string>

#include "toolkit/control.h"
#include "toolkit/text_layout.h"

namespace tk {

struct LabelSettings {
  std::optional<Font> font;      // the screen's font when absent
  bool transparent = false;
  std::optional<Color> color;    // background; the parent's colour when absent
  Alignment alignment = Alignment::Left;
  bool autoSize = true;
  bool wordWrap = false;
  bool showAccelChar = true;
};

class Label : public Control {
 public:
  Label(Container& parent, std::string name, Rect bounds, std::string caption, LabelSettings s = {});

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& text);
  const Font& GetFont() const { return font_; }
  Color FontColor() const { return font_.color; }
  void SetFontColor(Color c);
  bool Transparent() const { return settings_.transparent; }
  void SetTransparent(bool v);
  Color BackColor() const { return color_; }
  const LabelSettings& Settings() const { return settings_; }

  void Paint(Canvas& canvas, const Rect& r) override;
  std::string Describe() const override;

 protected:
  TextFormat Format() const;
  // Draws the text (the background, if any, is already painted).
  virtual void PaintText(Canvas& canvas, const Rect& r);
  // Auto-size: the control takes the size of its caption.
  void FitToContent() override;

 private:
  std::string caption_;
  LabelSettings settings_;
  Font font_;
  Color color_;
};

}  // namespace tk
