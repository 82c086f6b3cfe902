// The training briefing: the two training planes, the flight keys, and the
// free flight started with the chosen plane.
#pragma once

#include <cstdint>
#include <string>

#include "shell/layout.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace tarnu {

// 0: no plane chosen; 1: F-4 Phantom; 2: B1B Lancer. Forgotten on each activation.
extern std::int32_t TrainingPlaneChoice;

// Lays out the briefing's controls and links them through TrainingPlaneChoice. Image4 and Image5
// each set the choice, while Image6 and Label4 share the handler that starts the flight. Controls
// are built in declaration order, so Panel1 must stay above the labels that take it as parent.
class TForm2 : public tk::Screen {
 public:
  TForm2();

  tk::Image Image1{*this, "Image1", {-1, 0, 633, 449}, layout::kStretch};
  tk::Label Label1{*this, "Label1", {192, 24, 273, 18}, "ENTRENAMIENTO DE PILOTOS", layout::WhiteBox(layout::Verdana(16, true))};
  tk::Image Image2{*this, "Image2", {88, 112, 171, 30}, layout::kStretch};
  tk::Image Image3{*this, "Image3", {69, 165, 190, 38}, layout::kStretch};
  // Spans x 69 to 128 and y 101 to 206, so it overlaps the left ends of Image2 and Image3 as well
  // as Label2 and Label3.
  tk::Shape Shape1{*this, "Shape1", {69, 101, 59, 105}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::White(), 1}};
  tk::Label Label2{*this, "Label2", {28, 116, 94, 16}, "F-4 Phantom", layout::WhiteBox(layout::Verdana(13, true))};
  tk::Label Label3{*this, "Label3", {28, 175, 82, 16}, "B1B Lancer", layout::WhiteBox(layout::Verdana(13, true))};
  tk::Image Image4{*this, "Image4", {264, 104, 49, 43}, layout::kStretch};
  tk::Image Image5{*this, "Image5", {264, 162, 49, 45}, layout::kStretch};
  tk::Image Image6{*this, "Image6", {464, 384, 120, 25}, layout::kStretch};
  tk::Label Label4{*this, "Label4", {480, 416, 94, 16}, "VUELO LIBRE", layout::WhiteBox(layout::Verdana(13, true))};
  tk::Label Label5{*this, "Label5", {63, 64, 133, 16}, "ESCOGE UN AVIÓN", layout::WhiteBox(layout::Verdana(13, true))};
  tk::Label Label6{*this, "Label6", {64, 232, 117, 16}, "Manejo del caza", layout::WhiteBox(layout::Verdana(13, true))};
  tk::Label Label10{*this, "Label10", {328, 88, 276, 14}, "CARACTERISTICAS DEL ENTRENAMIENTO", layout::WhiteBox(layout::Verdana(12, true))};
  tk::Panel Panel1{*this, "Panel1", {22, 248, 305, 113}, {tk::Color::ButtonFace(), true, true, 2}};
  // The count of dots is set separately for each line, so new wording needs a new count to keep
  // the key in place.
  tk::Label Label7{Panel1, "Label7", {8, 8, 279, 13}, "ELEVARSE" + std::string(71, '.') + " A"};
  tk::Label Label8{Panel1, "Label8", {8, 32, 278, 13}, "DISMINUIR ALTITUD" + std::string(54, '.') + " Z"};
  tk::Label Label9{Panel1, "Label9", {8, 56, 278, 13}, "MOTORES" + std::string(49, '.') + "Números del 1-6"};
  tk::Label Label11{Panel1, "Label11", {8, 80, 278, 13}, "SALIR" + std::string(80, '.') + "S"};
  // Holds the focus on this screen, so the constructor gives it the same key handler as the screen
  // itself.
  tk::Memo Memo1{*this, "Memo1", {344, 104, 249, 257},
                 {"En el entrenamiento contarás con", "el F-4 y el B-1-B. Son dos aviones",
                  "lentos y poco maniobrables que te", "servirán para adaptarte al manejo",
                  "y a los controles del juego.", "Cuando estés familiarizado puedes ",
                  "salir e intentar completar una misión", "de combate.", "Estos aviones sólo llegan a Match",
                  "3, posición de motor 5."},
                 {layout::Verdana(13), tk::Color::Silver(), true}};

 private:
  void FormActivate();
  // Unmarks the other plane's box, which keeps the choices exclusive, and marks Image6 as well,
  // since a flight can now start.
  void Image4Click();
  void Image5Click();
  // Returns unless the choice is 1 or 2, as entry 0 of the file table is null. Otherwise it loads
  // the picture into Form3, swaps the screens and starts Timer1 and Timer3, the first links of the
  // smoke and cloud chains.
  void Image6Click();
};

}  // namespace tarnu
