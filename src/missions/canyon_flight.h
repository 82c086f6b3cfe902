// The canyon flight: maroon canyon parts slide in from the right on four
// timer chains; at fixed steps the plane must be out of the part's band or
// it crashes. A distance counter runs down to the end notice.
#pragma once

#include <cstdint>
#include <memory>

#include "flight/flight_controls.h"
#include "flight/shaded_label.h"
#include "shell/layout.h"
#include "shell/timer_chain.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

namespace tarnu {

struct CanyonChainStep;
struct CanyonCrashBand;

// Remaining metres, 120000 at start, 1000 less every second of the flight.
extern std::int32_t CanyonDistance;

class Tmisioncanon1 : public tk::Screen {
 public:
  Tmisioncanon1();

  tk::Image vion{*this, "vion", {0, 200, 196, 40}, layout::kNatural};
  // White on white: shown it masks the plane's exhaust, hidden it reveals it.
  tk::Shape humo{*this, "humo", {0, 55, 57, 332}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::White(), 1}};
  tk::Shape Shape1{*this, "Shape1", {0, -8, 633, 25}, Rock()};
  tk::Shape Shape2{*this, "Shape2", {650, 16, 383, 9}, Rock()};
  tk::Shape Shape3{*this, "Shape3", {650, 256, 29, 209}, Rock()};
  tk::Image Image1{*this, "Image1", {-7, 397, 639, 52}, layout::kAutoSize};
  tk::Shape Shape4{*this, "Shape4", {650, 16, 77, 241}, Rock()};
  TmyLabel3d Altura{*this, "Altura", {432, 427, 55, 14}, "  2000 m", {layout::Verdana(12, false, tk::Color::Lime())}};
  TmyLabel3d velocidad{*this, "velocidad", {72, 428, 71, 14}, "1000  km/h", {layout::Verdana(12, false, tk::Color::Lime())}};
  tk::Shape Shape5{*this, "Shape5", {650, 8, 24, 25}, Rock(tk::ShapeKind::RoundRect)};
  tk::Shape Shape6{*this, "Shape6", {650, 8, 45, 25}, Rock()};
  tk::Shape Shape7{*this, "Shape7", {544, 376, 81, 17}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::Black(), 1}};
  tk::Label Label1{*this, "Label1", {552, 378, 47, 13}, "120 000", layout::Plain(layout::SansSerif(11, true))};
  tk::Label Label2{*this, "Label2", {608, 378, 10, 13}, "m", layout::Plain(layout::SansSerif(11, true))};
  tk::Shape shapefinal{*this, "shapefinal", {650, 125, 50, 175}, Rock()};

  tk::Timer motor{*this, "motor", {500, false}};
  tk::Timer motor1{*this, "motor1", {500, false}};
  TimerChain ledgeAndUpperWall{*this, 1, 22, TimerName, 1000, TimerChain::End::Stop};  // Timer1 to Timer22
  tk::Timer Timer23{*this, "Timer23", {28000, false}};
  TimerChain lowerWall{*this, 24, 38, TimerName, 1000, TimerChain::End::Stop};  // Timer24 to Timer38
  tk::Timer Timer39{*this, "Timer39", {14000, false}};
  TimerChain rock{*this, 40, 54, TimerName, 1000, TimerChain::End::Stop};    // Timer40 to Timer54
  TimerChain pillar{*this, 55, 70, TimerName, 1000, TimerChain::End::Stop};  // Timer55 to Timer70
  tk::Timer metros{*this, "metros", {1000, false}};
  tk::Timer Timerfin{*this, "Timerfin", {1500, false}};
  tk::Timer Timerfinfin{*this, "Timerfinfin", {2000, false}};

  tk::Timer& Timer1 = ledgeAndUpperWall.Timer(1);
  tk::Timer& Timer24 = lowerWall.Timer(24);
  tk::Timer& Timer40 = rock.Timer(40);
  tk::Timer& Timer55 = pillar.Timer(55);

 private:
  static tk::ShapeSettings Rock(tk::ShapeKind kind = tk::ShapeKind::Rectangle) {
    return {kind, tk::Color::Maroon(), tk::Color::Maroon(), 1};
  }
  void FormActivate();
  void SyncPlane();
  void motorTimer();
  void motor1Timer();
  void RunStep(const CanyonChainStep& step, tk::Shape& first, tk::Shape* second);
  void Crash(const CanyonCrashBand& band);
  void TimerfinTimer();
  // The distance countdown and the end notice (canyon_distance.cpp).
  void metrosTimer();
  void TimerfinfinTimer();

  std::unique_ptr<FlightControls> controls_;
};

}  // namespace tarnu
