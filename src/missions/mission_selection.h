// The mission selection: the hard enemy-lines mission or the easy canyon
// mission, then "ADELANTE" to its briefing.
#pragma once

#include <cstdint>

#include "shell/layout.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace tarnu {

// 0: nothing chosen; 1: enemy lines; 2: canyon. Cleared on each activation.
extern std::int32_t MissionChoice;

// Two panels of the same size, one 144 pixels below the other, each describe a mission and hold
// its option button. The buttons only record the choice; leaving the screen takes a further click
// on Image4.
class Tmision : public tk::Screen {
 public:
  Tmision();

  tk::Image Image1{*this, "Image1", {-1, 0, 633, 449}, layout::kCentreStretch};
  tk::Label Label1{*this, "Label1", {200, 24, 213, 18}, "MISIONES DE COMBATE", layout::Centred(layout::Verdana(16, true))};
  // The go-on button. Label4 above it has no click handler, so only the image reacts.
  tk::Image Image4{*this, "Image4", {248, 392, 120, 25}, layout::kStretch};
  tk::Label Label4{*this, "Label4", {274, 372, 74, 16}, "ADELANTE", layout::Plain(layout::Verdana(13, true))};
  // Declared before its labels and images because they take it as their parent, and members are
  // initialised in declaration order. The same holds for Panel2 below.
  tk::Panel Panel1{*this, "Panel1", {40, 72, 553, 129}, {tk::Color::White(), true, false, 0}};
  // Chooses the enemy-lines mission; Image3, at the same place in the other panel, chooses the
  // canyon.
  tk::Image Image2{Panel1, "Image2", {496, 64, 49, 49}, layout::kStretch};
  tk::Label Label2{Panel1, "Label2", {0, 0, 366, 16}, "ATRAVIESA LAS LÍNEAS ENEMIGAS    ( Nivel Difícil)", layout::Plain(layout::SansSerif(13, true))};
  tk::Label Label5{Panel1, "Label5", {8, 24, 167, 13}, "OBJETIVOS DE LA MISIÓN ", layout::Plain(layout::Verdana(11, true))};
  tk::Label Label7{Panel1, "Label7", {40, 48, 324, 13}, "1  [ Atraviesa las líneas enemigas esquivando los misiles sidewinder ]"};
  tk::Label Label8{Panel1, "Label8", {40, 72, 394, 13}, "2  [ Alcanza el objetivo, la distancia restante se marcará en la parte inferior derecha]"};
  tk::Label Label9{Panel1, "Label9", {40, 96, 352, 13}, "3  [ Debes lanzar la bomba (letra b) exactamente a una altura de 34500 m ]"};
  // Shows the picture that the flight uses for its second missile, loaded at activation. It has no
  // click handler.
  tk::Image Image5{Panel1, "Image5", {456, 16, 41, 9}, layout::kStretch};
  tk::Panel Panel2{*this, "Panel2", {40, 216, 553, 129}, {tk::Color::White(), true, false, 0}};
  tk::Image Image3{Panel2, "Image3", {496, 64, 49, 49}, layout::kStretch};
  tk::Label Label3{Panel2, "Label3", {0, 0, 356, 16}, "AVANZA POR EL CAÑÓN                        (Nivel Fácil)", layout::Plain(layout::SansSerif(13, true))};
  // The label numbers don't follow the panels: Label6, Label10 and Label11 belong to the canyon,
  // Label5 and Label7 to Label9 to the enemy lines.
  tk::Label Label6{Panel2, "Label6", {8, 24, 167, 13}, "OBJETIVOS DE LA MISIÓN ", layout::Plain(layout::Verdana(11, true))};
  tk::Label Label10{Panel2, "Label10", {40, 48, 422, 13}, "1  [ Debes pilotar hábilmente entre las montañas y cañones, para poder esquivar el radar ]"};
  tk::Label Label11{Panel2, "Label11", {40, 72, 422, 13}, "2  [ Atraviesa el cañon lo más deprisa que puedas para conseguir una mayor puntuación ]"};
  tk::Shape Shape1{Panel2, "Shape1", {456, 8, 41, 9}, {tk::ShapeKind::Rectangle, tk::Color::Maroon(), tk::Color::Black(), 1}};

 private:
  // Runs at each activation and unmarks all three buttons, matching the cleared choice.
  void FormActivate();
  void Image2Click();
  void Image3Click();
  // Acts on MissionChoice, not on how the buttons look, so the handlers above must keep both in
  // step.
  void Image4Click();
};

}  // namespace tarnu
