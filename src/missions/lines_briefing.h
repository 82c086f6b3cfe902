// The enemy-lines briefing: choose one of four fighters and fly.
#pragma once

#include <cstdint>

#include "shell/layout.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace tarnu {

// 0: nothing chosen yet; 1 F-18, 2 F-16, 3 the "DESSAULT AFALE", 4 S-37. Never cleared.
extern std::int32_t LinesPlaneChoice;

// Choosing a plane only stores its number in LinesPlaneChoice; the flight screen gets the picture
// later, when Image10 is clicked. Activation does not touch the number, so it survives a return to
// this screen.
class Tmisionlineas : public tk::Screen {
 public:
  Tmisionlineas();

  tk::Image Image1{*this, "Image1", {-1, 0, 633, 449}, layout::kCentreStretch};
  tk::Label Label2{*this, "Label2", {168, 16, 309, 20}, "ATRAVIESA LAS LÍNEAS ENEMIGAS", layout::Plain(layout::SansSerif(16, true))};
  tk::Label Label1{*this, "Label1", {56, 56, 133, 16}, "ESCOGE UN AVIÓN", layout::Plain(layout::Verdana(13, true))};
  // Four rows 40 pixels apart. Each option button starts 4 pixels above its picture and is 8
  // taller, so both share a centre line: 104 + 12.5 and 100 + 16.5 are both 116.5.
  tk::Image Image2{*this, "Image2", {160, 104, 113, 25}, layout::kStretch};
  tk::Image Image3{*this, "Image3", {160, 144, 113, 25}, layout::kStretch};
  tk::Image Image4{*this, "Image4", {160, 184, 113, 25}, layout::kStretch};
  tk::Image Image5{*this, "Image5", {160, 224, 113, 25}, layout::kStretch};
  // Spans x 138 to 195, so it overlaps the first 35 pixels of the plane pictures, which start at
  // 160.
  tk::Shape Shape1{*this, "Shape1", {138, 96, 57, 153}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::White(), 1}};
  tk::Label Label3{*this, "Label3", {96, 112, 92, 14}, "F-18 HORNET", layout::Plain(layout::Verdana(12, true))};
  tk::Label Label4{*this, "Label4", {24, 152, 163, 14}, "F-16 FIGHTING FALCON", layout::Plain(layout::Verdana(12, true))};
  tk::Label Label5{*this, "Label5", {72, 192, 117, 14}, "DESSAULT AFALE", layout::Plain(layout::Verdana(12, true))};
  tk::Label Label6{*this, "Label6", {96, 224, 90, 14}, "S-37 BERKUT", layout::Plain(layout::Verdana(12, true))};
  tk::Image Image6{*this, "Image6", {280, 100, 41, 33}, layout::kStretch};
  tk::Image Image7{*this, "Image7", {280, 140, 41, 33}, layout::kStretch};
  tk::Image Image8{*this, "Image8", {280, 180, 41, 33}, layout::kStretch};
  tk::Image Image9{*this, "Image9", {280, 220, 41, 33}, layout::kStretch};
  // The fly button. Its caption Label7 has no click handler, so a click has to land on this image.
  tk::Image Image10{*this, "Image10", {400, 160, 105, 17}, layout::kStretch};
  tk::Label Label7{*this, "Label7", {428, 144, 48, 16}, "VOLAR", layout::Plain(layout::Verdana(13, true))};
  // Must stay declared before Label8 to Label10: members are initialised in declaration order and
  // those labels take the panel as their parent.
  tk::Panel Panel1{*this, "Panel1", {40, 280, 553, 129}, {tk::Color::ButtonFace(), true, false, 0}};
  tk::Label Label8{Panel1, "Label8", {40, 16, 494, 13}, "Si consigues superar la misión se te otorgará la estrella púrpura al mérito en combate", Hint()};
  tk::Label Label9{Panel1, "Label9", {72, 48, 421, 13}, "Si te alcanza un misil no podrás salvarte, tu avión va cargado de bombas", Hint()};
  tk::Label Label10{Panel1, "Label10", {88, 80, 396, 13}, "En cuanto atravieses la barrera 0, elevate hasta 34500 m y pulsa \"b\"", Hint()};

 private:
  // The three hint lines of the panel.
  static tk::LabelSettings Hint() { return layout::Centred(layout::Verdana(11)); }
  void FormActivate();
  // Indexes the plane table without a range check, so callers must pass 1 to 4.
  void ChoosePlane(int choice);  // Image6Click .. Image9Click
  // Does nothing unless the choice is 1 to 4. Otherwise it starts the cloud and smoke loops of the
  // flight, which the flight's own activation leaves to it.
  void Image10Click();
};

}  // namespace tarnu
