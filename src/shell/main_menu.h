// The main menu: five options marked by a single click and opened by a
// double click; the application's main window.
#pragma once

#include "shell/layout.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"
#include "toolkit/sound_player.h"

namespace tarnu {

// Controls are painted in the order they are declared, later ones on top, so moving a member can
// hide another. Button images and labels are numbered apart: Label1 goes with Image2, Label2 with
// Image3, Label3 with Image4, Label5 with Image7 and Label4 with Image5.
class TForm1 : public tk::Screen {
 public:
  TForm1();

  // The background comes first to lie beneath the rest; at 633 x 449 it covers the whole 632 x 449
  // screen.
  tk::Image Image1{*this, "Image1", {0, 0, 633, 449}, layout::kStretch};
  tk::Label Label1{*this, "Label1", {112, 216, 273, 18}, "ENTRENAMIENTO DE PILOTOS", layout::WhiteBox(layout::Verdana(16, true))};
  // The option buttons stand 56 apart: tops at 200, 256, 312 and 368.
  tk::Image Image2{*this, "Image2", {56, 200, 49, 49}, layout::kStretch};
  tk::Label Label2{*this, "Label2", {112, 272, 191, 18}, "MISIÓN DE COMBATE", layout::WhiteBox(layout::Verdana(16, true))};
  tk::Image Image3{*this, "Image3", {56, 256, 49, 49}, layout::kStretch};
  tk::Label Label3{*this, "Label3", {112, 328, 87, 18}, "RECORDS", layout::WhiteBox(layout::Verdana(16, true))};
  tk::Image Image4{*this, "Image4", {56, 312, 49, 49}, layout::kStretch};
  tk::Image Image5{*this, "Image5", {512, 412, 97, 25}, layout::kStretch};
  tk::Label Label4{*this, "Label4", {538, 394, 44, 16}, "SALIR", layout::WhiteBox(layout::SansSerif(13, true))};
  // The title picture, filled in the constructor.
  tk::Image Image6{*this, "Image6", {192, 40, 361, 161}, layout::kStretch};
  tk::Image Image7{*this, "Image7", {56, 368, 49, 49}, layout::kStretch};
  tk::Label Label5{*this, "Label5", {112, 384, 63, 18}, "ABOUT", layout::WhiteBox(layout::Verdana(16, true))};
  // The click sound of every option button in the game.
  tk::SoundPlayer MediaPlayer1{*this, "MediaPlayer1", "sfx\\pic.wav"};

 private:
  void FormActivate();
  void Label1Click();
  void Image2Click();
  void Label2Click();
  void Image3Click();
  void Label3Click();
  void Image4Click();
  // Serves Label5 as well.
  void Image7Click();
  // Serves Label4 as well.
  void Image5Click();
  void Label1DblClick();
  void Label2DblClick();
  void Label3DblClick();
  void Label5DblClick();
  void Image5DblClick();
};

}  // namespace tarnu
