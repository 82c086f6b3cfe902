// The canyon briefing: choose one of the four fastest fighters and go into
// the canyon.
#pragma once

#include <cstdint>

#include "flight/shaded_label.h"
#include "shell/layout.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace tarnu {

// 0: no plane chosen; 1 IAI Dagger, 2 Mig 29, 3 Mirage 50, 4 F-15. Never cleared.
extern std::int32_t CanyonPlaneChoice;

// A pick and the start are separate steps: ChoosePlane stores the number in CanyonPlaneChoice, and
// Image10Click later reads it to load that plane's picture into misioncanon1.
class Tmisioncanon : public tk::Screen {
 public:
  Tmisioncanon();

  tk::Image Image1{*this, "Image1", {-1, 0, 633, 449}, layout::kCentreStretch};
  tk::Label Label2{*this, "Label2", {200, 24, 207, 20}, "AVANZA POR EL CAÑON", layout::Plain(layout::SansSerif(16, true))};
  // Rows are 40 apart, so choice 3 sits at 96 + 2 * 40 = 176. Shape1 ends at x 195 and covers the
  // first 43 pixels of each picture.
  tk::Image Image2{*this, "Image2", {152, 96, 145, 33}, layout::kStretch};
  tk::Image Image3{*this, "Image3", {152, 136, 145, 33}, layout::kStretch};
  tk::Image Image4{*this, "Image4", {152, 176, 145, 33}, layout::kStretch};
  tk::Image Image5{*this, "Image5", {152, 216, 145, 33}, layout::kStretch};
  // White ground behind the names; it hides the noses of the four pictures.
  tk::Shape Shape1{*this, "Shape1", {136, 96, 59, 161}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::White(), 1}};
  TmyLabel3d myLabel3d1{*this, "myLabel3d1", {104, 104, 78, 16}, "IAI Dagger", {layout::Verdana(13, true)}};
  TmyLabel3d myLabel3d2{*this, "myLabel3d2", {72, 144, 110, 16}, "Mig 29 Fulcrum", {layout::Verdana(13, true)}};
  TmyLabel3d myLabel3d3{*this, "myLabel3d3", {104, 184, 71, 16}, "Mirage 50", {layout::Verdana(13, true)}};
  TmyLabel3d myLabel3d4{*this, "myLabel3d4", {104, 224, 78, 16}, "F-15 Eagle", {layout::Verdana(13, true)}};
  // Image6 to Image9 pass 1 to 4, which index kPlaneFiles; the row order here, in the labels and
  // in that table must agree.
  tk::Image Image6{*this, "Image6", {304, 96, 41, 33}, layout::kStretch};
  tk::Image Image7{*this, "Image7", {304, 136, 41, 33}, layout::kStretch};
  tk::Image Image8{*this, "Image8", {304, 176, 41, 33}, layout::kStretch};
  tk::Image Image9{*this, "Image9", {304, 216, 41, 33}, layout::kStretch};
  tk::Image Image10{*this, "Image10", {240, 336, 121, 33}, layout::kCentreStretch};
  tk::Label Label1{*this, "Label1", {264, 320, 70, 14}, "ADELANTE", layout::Centred(layout::Verdana(12, true))};
  tk::Memo Memo1{*this, "Memo1", {368, 96, 185, 153},
                 {"Estos son los tarnu más rápidos :", "Alcanzan los 3500  km/h", "Procura atravesar el cañon lo más",
                  "rápido que puedas, sino no podrás", "superar el test."},
                 {std::nullopt, tk::Color::ScrollBar(), true}};

 private:
  // Since the choice outlives the unlit buttons, Image10 still starts the earlier plane on a later
  // activation.
  void FormActivate();
  // The number is stored unchecked; the range test is in Image10Click.
  void ChoosePlane(int choice);  // Image6Click .. Image9Click
  // The range test keeps 0, whose kPlaneFiles entry is null, from reaching LoadPictureFile.
  void Image10Click();
};

}  // namespace tarnu
