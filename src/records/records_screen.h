// The records window: the one saved record under "MEJOR" "PILOTO", opened
// over the main menu and closed again.
#pragma once

#include "shell/layout.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"

namespace tarnu {

class TRecords : public tk::Screen {
 public:
  TRecords();

  tk::Label Label1{*this, "Label1", {72, 56, 52, 16}, "MEJOR ", layout::Plain(layout::Verdana(13, true))};
  tk::Label Label2{*this, "Label2", {72, 104, 53, 16}, "PILOTO", layout::Plain(layout::Verdana(13, true))};
  // One line of text, fitted to the font; a longer record scrolls inside it.
  tk::Edit Edit2{*this, "Edit2", {8, 152, 177, 153}, ReadOnlyLine()};
  tk::Button Button1{*this, "Button1", {64, 320, 75, 25}, "Cerrar"};

 private:
  static tk::EditSettings ReadOnlyLine() {
    tk::EditSettings s;
    s.readOnly = true;
    s.fitHeightToFont = true;  // the layout's height is not kept
    return s;
  }
  void FormActivate();
  void Button1Click();
};

}  // namespace tarnu
