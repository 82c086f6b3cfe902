// The keyboard flight model shared by the three flight screens: engine keys
// retune the scenery timers, "a" climbs, "z" dives, "s" quits and, where the
// screen has a bomb, "b" tries it. Each screen differs only by its table
// (flight_tables.h) and what it hands over: how its plane picture follows the
// plane position, and its bomb.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "flight/shaded_label.h"
#include "toolkit/pad_buttons.h"
#include "toolkit/timer.h"

namespace tarnu {

// Plane positions: the Top the plane picture is to take; smaller is higher.
extern std::int32_t TrainingPlaneTop;
extern std::int32_t LinesPlaneTop;
extern std::int32_t CanyonPlaneTop;
// Lane band 1..5 of the enemy-lines plane as of its last sync.
extern std::int32_t LinesLane;

struct EngineKey {
  char32_t key;
  std::vector<int> intervals;  // one per timer group, in the screen's column order
  const char* speedText;
};

struct AltitudeText {
  int position;
  const char* text;
};

struct FlightTable {
  int bottomBound;
  std::vector<EngineKey> engineKeys;
  std::vector<AltitudeText> climb;
  std::vector<AltitudeText> dive;
};

class FlightControls {
 public:
  // `syncPlane` moves the screen's plane picture to the plane position;
  // `bomb`, where the screen has one, runs at every "b".
  FlightControls(const FlightTable& table, std::int32_t& planeTop, std::function<void()> syncPlane,
                 std::vector<std::vector<tk::Timer*>> timerGroups, TmyLabel3d& velocidad, TmyLabel3d& Altura,
                 std::function<void()> bomb = {});

  // One typed character, in the fixed order: special keys, engine keys,
  // plane sync, nudges at the bounds, bounds, climb, dive.
  void KeyPress(char32_t key);
  // The key a gamepad button stands for (tk::Screen::PadKey): up and down
  // climb and dive, south bombs, Back quits, the shoulders take the engine
  // one setting down or up (the digit of that setting; at either end the
  // end one again).
  char32_t PadKey(tk::PadButton b) const;

 private:
  void Engine(const EngineKey& setting);
  char32_t EngineStep(int step) const;

  const FlightTable& table_;
  std::int32_t& planeTop_;
  std::function<void()> syncPlane_;
  std::function<void()> bomb_;
  std::vector<std::vector<tk::Timer*>> groups_;
  TmyLabel3d& velocidad_;
  TmyLabel3d& Altura_;
};

}  // namespace tarnu
