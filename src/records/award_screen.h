// The award screen: the bomb falls on the left, the purple star stands on
// the right, and the pilot types a name and saves it into the record.
#pragma once

#include "flight/shaded_label.h"
#include "shell/layout.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace tarnu {

class Tbomba : public tk::Screen {
 public:
  Tbomba();

  // Bottom first: later controls are painted over earlier ones.
  tk::Image Image1{*this, "Image1", {72, 0, 153, 33}, layout::kNatural};
  TmyLabel3d myLabel3d1{*this, "myLabel3d1", {416, 40, 143, 29}, "MUY BIEN ", {layout::Verdana(24, true)}};
  TmyLabel3d myLabel3d2{*this, "myLabel3d2", {328, 104, 295, 16}, "HAS CONSEGUIDO UNA ESTRELLA PÚRPURA",
                        {layout::SansSerif(13), T3DEffect::Raised3d}};
  // The purple star: a cross of five squares under a ribbon loop.
  tk::Shape Shape1{*this, "Shape1", {464, 288, 33, 33}, kStarSquare};  // centre
  tk::Shape Shape2{*this, "Shape2", {464, 256, 33, 33}, kStarSquare};  // upper arm
  tk::Shape Shape3{*this, "Shape3", {464, 320, 33, 33}, kStarSquare};  // lower arm
  tk::Shape Shape4{*this, "Shape4", {432, 288, 33, 33}, kStarSquare};  // left arm
  tk::Shape Shape5{*this, "Shape5", {496, 288, 33, 33}, kStarSquare};  // right arm
  tk::Shape Shape6{*this, "Shape6", {459, 136, 41, 121},
                   {tk::ShapeKind::Ellipse, tk::Color::White(), tk::Color::Black(), 4}};  // ribbon loop
  tk::Label Label1{*this, "Label1", {424, 368, 132, 13}, "INTRODUCE TU NOMBRE"};
  tk::Shape Shape7{*this, "Shape7", {264, 0, 17, 449},
                   {tk::ShapeKind::Rectangle, tk::Color::Grey(), tk::Color::Black(), 1}};  // the bar
  tk::Edit Edit1{*this, "Edit1", {424, 384, 129, 21}};  // the pilot's name
  tk::Button Button1{*this, "Button1", {456, 408, 75, 25}, "GUARDAR"};

  // The falling bomb: one-shot steps, 800 ms apart.
  tk::Timer Timer1{*this, "Timer1", {800, false}};
  tk::Timer Timer2{*this, "Timer2", {800, false}};
  tk::Timer Timer3{*this, "Timer3", {800, false}};
  tk::Timer Timer4{*this, "Timer4", {800, false}};
  tk::Timer Timer5{*this, "Timer5", {800, false}};

 private:
  static constexpr tk::ShapeSettings kStarSquare{tk::ShapeKind::Rectangle, tk::Color::Purple(), tk::Color::Purple(), 1};

  struct FallStep;
  static const FallStep kFallingBomb[];
  void FormActivate();
  void FallingBombStep(const FallStep& step);
  void Button1Click();
};

}  // namespace tarnu
