// The About window: a picture and the author credit, opened over the menu.
#pragma once

#include "shell/layout.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"

namespace tarnu {

class TAbout : public tk::Screen {
 public:
  TAbout();

  tk::Image Image1{*this, "Image1", {0, 0, 121, 361}, layout::kNatural};
  tk::Label Label1{*this, "Label1", {120, 56, 69, 16}, "A. Vidal", layout::Plain(layout::SansSerif(13, true))};
  tk::Label Label2{*this, "Label2", {69, 32, 122, 16}, "Programado por :", layout::Plain(layout::SansSerif(13, true))};

 private:
  void FormActivate();
};

}  // namespace tarnu
