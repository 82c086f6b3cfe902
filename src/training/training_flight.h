// The training flight: free flight with no enemies. Two clouds slide past on
// a timer chain and a white strip over the plane's tail blinks as its smoke.
#pragma once

#include <memory>

#include "flight/flight_controls.h"
#include "flight/shaded_label.h"
#include "shell/layout.h"
#include "shell/timer_chain.h"
#include "toolkit/image.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"

namespace tarnu {

class TForm3 : public tk::Screen {
 public:
  TForm3();

  tk::Image Image1{*this, "Image1", {0, 400, 639, 60}, layout::kNatural};
  tk::Image Image2{*this, "Image2", {1, 200, 201, 41}, layout::kNatural};
  tk::Shape Shape1{*this, "Shape1", {2, 0, 50, 401}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::White(), 1}};
  TmyLabel3d velocidad{*this, "velocidad", {71, 426, 69, 19}, "800   km/h", {layout::Serif(16, false, tk::Color::Lime())}};
  TmyLabel3d Altura{*this, "Altura", {430, 426, 56, 19}, "2000   m", {layout::Serif(16, false, tk::Color::Lime())}};
  tk::Image Image3{*this, "Image3", {650, 0, 200, 40}, layout::kAutoSize};
  tk::Image Image4{*this, "Image4", {200, 355, 200, 40}, layout::kAutoSize};

  // Timer1 and Timer2: the smoke blink.
  TimerChain smoke{*this, 1, 2, TimerName, 800, TimerChain::End::Loop};
  // Timer3 to Timer19: the cloud loop.
  TimerChain clouds{*this, 3, 19, TimerName, 800, TimerChain::End::Loop};
  tk::Timer& Timer1 = smoke.Timer(1);
  tk::Timer& Timer3 = clouds.Timer(3);

 private:
  void FormActivate();
  void SyncPlane();
  void SmokeStep(int number);
  void CloudStep(int number);

  std::unique_ptr<FlightControls> controls_;
};

}  // namespace tarnu
