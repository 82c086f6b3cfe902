// A push button: a click, or Enter / Space while it has the focus, presses it.
#pragma once

#include <string>

#include "toolkit/control.h"

namespace tk {

class Button : public Control {
 public:
  Button(Container& parent, std::string name, Rect bounds, std::string caption);

  const std::string& Caption() const { return caption_; }
  bool Windowed() const override { return true; }
  bool CanFocus() const override { return true; }
  void TypeChar(char32_t c) override;
  void KeyDown(Key k, bool shift, bool ctrl) override;
  void Paint(Canvas& canvas, const Rect& r) override;
  std::string Describe() const override;

 private:
  void Press();
  std::string caption_;
};

}  // namespace tk
