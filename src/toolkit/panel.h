// A panel: a raised (or flat) box that holds controls of its own.
#pragma once

#include "toolkit/control.h"

namespace tk {

struct PanelSettings {
  Color color = Color::ButtonFace();
  bool raised = true;       // outer bevel
  bool singleBorder = false;
  int borderWidth = 0;
};

class Panel : public Control, public Container {
 public:
  Panel(Container& parent, std::string name, Rect bounds, PanelSettings s = {});

  bool Windowed() const override { return true; }
  void Paint(Canvas& canvas, const Rect& r) override;

  Screen& OwnerScreen() override { return Control::OwnerScreen(); }
  Point ClientOrigin() const override;
  Rect ClientRect() const override;
  Color ClientColor() const override { return settings_.color; }

 private:
  PanelSettings settings_;
};

}  // namespace tk
