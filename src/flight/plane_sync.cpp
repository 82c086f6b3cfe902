// The plane syncs: each moves its screen's plane picture to the position
// variable; the enemy-lines one also derives the lane band the missiles test.
#include "flight/flight_controls.h"
#include "missions/canyon_flight.h"
#include "missions/lines_flight.h"
#include "shell/screens.h"
#include "training/training_flight.h"

namespace tarnu {

namespace {
struct LaneBand {
  std::int32_t from, to, lane;
};
constexpr LaneBand kLaneBands[] = {{51, 100, 1}, {101, 150, 2}, {151, 200, 3}, {201, 250, 4}, {251, 300, 5}};
}  // namespace

void SyncTrainingPlane() { Form3->Image2.SetTop(TrainingPlaneTop); }

void SyncLinesPlane() {
  misionlineas1->avion.SetTop(LinesPlaneTop);
  for (const LaneBand& band : kLaneBands)
    if (LinesPlaneTop >= band.from && LinesPlaneTop <= band.to) LinesLane = band.lane;
}

void SyncCanyonPlane() { misioncanon1->vion.SetTop(CanyonPlaneTop); }

}  // namespace tarnu
