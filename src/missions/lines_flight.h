// The enemy-lines flight: two clouds, the smoke blink and two missiles that
// cross the screen in lanes drawn at random; the distance countdown, the
// score and the two ends of the mission (shot down, bomb released).
#pragma once

#include <cstdint>
#include <memory>

#include "flight/flight_controls.h"
#include "flight/shaded_label.h"
#include "shell/layout.h"
#include "shell/timer_chain.h"
#include "toolkit/image.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/sound_player.h"
#include "toolkit/timer.h"

namespace tarnu {

extern std::int32_t LinesMissile1Lane;
extern std::int32_t LinesMissile2Lane;
extern std::uint32_t LaneRandomSeed;
extern std::int32_t LinesDistance;
extern std::int32_t LinesScore;

// A draw below n from the lane generator (a fixed linear congruential
// sequence that starts at 0 with the program).
std::int32_t DrawLane(std::uint32_t n);

class Tmisionlineas1 : public tk::Screen {
 public:
  Tmisionlineas1();

  tk::Image Image1{*this, "Image1", {0, 400, 639, 52}, layout::kAutoSize};
  tk::Image Image2{*this, "Image2", {100, 0, 141, 33}, layout::kStretch};
  tk::Image Image3{*this, "Image3", {324, 382, 89, 17}, layout::kStretch};
  tk::Image avion{*this, "avion", {8, 200, 196, 40}, layout::kAutoSize};
  tk::Shape humo{*this, "humo", {0, 56, 65, 313}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::White(), 1}};
  TmyLabel3d velocidad{*this, "velocidad", {72, 428, 63, 14}, "800  km/h", {layout::Verdana(12, false, tk::Color::Lime())}};
  TmyLabel3d Altura{*this, "Altura", {432, 427, 55, 14}, "  2000 m", {layout::Verdana(12, false, tk::Color::Lime())}};
  tk::Shape Shape1{*this, "Shape1", {558, 362, 73, 17}, {tk::ShapeKind::Rectangle, tk::Color::White(), tk::Color::Black(), 1}};
  TmyLabel3d label10{*this, "label10", {563, 364, 47, 13}, "120 000", {layout::SansSerif(11, true)}};
  tk::Image misil{*this, "misil", {650, 200, 71, 9}, layout::kNatural};
  TmyLabel3d myLabel3d1{*this, "myLabel3d1", {611, 364, 10, 13}, "m", {layout::SansSerif(11, true)}};
  tk::Image misil2{*this, "misil2", {650, 272, 71, 9}, layout::kNatural};
  tk::SoundPlayer MediaPlayer1{*this, "MediaPlayer1", "sfx\\derribo.wav"};  // crash
  tk::SoundPlayer MediaPlayer2{*this, "MediaPlayer2", "sfx\\misil.wav"};    // missile launch

  TimerChain smoke{*this, 1, 2, TimerName, 800, TimerChain::End::Loop};       // Timer1, Timer2
  TimerChain cloudA{*this, 3, 19, TimerName, 800, TimerChain::End::Loop};     // Timer3 to Timer19
  TimerChain cloudB{*this, 20, 36, TimerName, 750, TimerChain::End::Loop};    // Timer20 to Timer36
  TimerChain missile1{*this, 37, 52, TimerName, 100, TimerChain::End::Loop};  // Timer37 to Timer52
  TimerChain missile2{*this, 1, 16, [](int n) { return "timer" + std::to_string(n) + "misil2"; }, 100,
                      TimerChain::End::Loop};
  tk::Timer meta{*this, "meta", {2000, false}};
  tk::Timer puntos{*this, "puntos", {1000, false}};
  tk::Timer Timerfin{*this, "Timerfin", {2000, false}};

  tk::Timer& Timer1 = smoke.Timer(1);
  tk::Timer& Timer2 = smoke.Timer(2);
  tk::Timer& Timer3 = cloudA.Timer(3);
  tk::Timer& Timer20 = cloudB.Timer(20);
  tk::Timer& Timer37 = missile1.Timer(37);
  tk::Timer& timer1misil2 = missile2.Timer(1);

  void ReleaseBomb();
  // "b": the bomb goes once the distance is flown and the plane is at 85 or 80.
  void BombKey();

 private:
  struct Missile;
  void FormActivate();
  void SyncPlane();
  void MissileStep(const Missile& m, int step);
  void HitBy(tk::Image& missile);
  // The distance, score and ends (lines_distance.cpp).
  void metaTimer();
  void ShowLinesDistance();
  void puntosTimer();
  void TimerfinTimer();

  std::unique_ptr<FlightControls> controls_;
};

}  // namespace tarnu
