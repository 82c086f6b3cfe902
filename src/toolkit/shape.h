// A filled shape with an outline: rectangle, rounded rectangle or ellipse.
#pragma once

#include "toolkit/control.h"

namespace tk {

enum class ShapeKind { Rectangle, RoundRect, Ellipse };

struct ShapeSettings {
  ShapeKind kind = ShapeKind::Rectangle;
  Color brush = Color::White();
  Color pen = Color::Black();
  int penWidth = 1;
};

class Shape : public Control {
 public:
  Shape(Container& parent, std::string name, Rect bounds, ShapeSettings s = {});
  const ShapeSettings& Settings() const { return settings_; }
  void Paint(Canvas& canvas, const Rect& r) override;

 private:
  void Fill(Canvas& canvas, const Rect& r, Color c) const;
  ShapeSettings settings_;
};

}  // namespace tk
