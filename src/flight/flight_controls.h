// The keyboard flight model shared by the three flight screens: engine keys
// retune the scenery timers, "a" climbs, "z" dives, "s" quits and, on the
// enemy-lines screen, "b" tries the bomb. Each screen differs only by its
// table (flight_tables.h).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "flight/shaded_label.h"
#include "toolkit/timer.h"

namespace tarnu {

// Plane positions: the Top the plane picture is to take; smaller is higher.
extern std::int32_t TrainingPlaneTop;
extern std::int32_t LinesPlaneTop;
extern std::int32_t CanyonPlaneTop;
// Lane band 1..5 of the enemy-lines plane as of its last sync.
extern std::int32_t LinesLane;

// Move each screen's plane picture to its plane position.
void SyncTrainingPlane();
void SyncLinesPlane();
void SyncCanyonPlane();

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
  bool bombKey;
  std::vector<EngineKey> engineKeys;
  std::vector<AltitudeText> climb;
  std::vector<AltitudeText> dive;
};

class FlightControls {
 public:
  FlightControls(const FlightTable& table, std::int32_t& planeTop, std::function<void()> sync,
                 std::vector<std::vector<tk::Timer*>> timerGroups, TmyLabel3d& velocidad, TmyLabel3d& Altura);

  // One typed character, in the fixed order: special keys, engine keys,
  // plane sync, nudges at the bounds, bounds, climb, dive.
  void KeyPress(char32_t key);

 private:
  void Engine(const EngineKey& setting);

  const FlightTable& table_;
  std::int32_t& planeTop_;
  std::function<void()> sync_;
  std::vector<std::vector<tk::Timer*>> groups_;
  TmyLabel3d& velocidad_;
  TmyLabel3d& Altura_;
};

}  // namespace tarnu
