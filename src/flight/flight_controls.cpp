#include "flight/flight_controls.h"

#include "shell/globals.h"
#include "shell/screens.h"

namespace tarnu {

std::int32_t TrainingPlaneTop = 200;
std::int32_t LinesPlaneTop = 200;
std::int32_t CanyonPlaneTop = 200;
std::int32_t LinesLane = 0;

namespace {
constexpr std::int32_t kTopBound = 50;

const char* Lookup(const std::vector<AltitudeText>& table, std::int32_t position) {
  for (const AltitudeText& e : table)
    if (e.position == position) return e.text;
  return nullptr;
}
}  // namespace

FlightControls::FlightControls(const FlightTable& table, std::int32_t& planeTop, std::function<void()> syncPlane,
                               std::vector<std::vector<tk::Timer*>> timerGroups, TmyLabel3d& velocidad,
                               TmyLabel3d& Altura, std::function<void()> bomb)
    : table_(table),
      planeTop_(planeTop),
      syncPlane_(std::move(syncPlane)),
      bomb_(std::move(bomb)),
      groups_(std::move(timerGroups)),
      velocidad_(velocidad),
      Altura_(Altura) {}

void FlightControls::Engine(const EngineKey& setting) {
  // Column by column, each column in timer order; the caption last.
  for (std::size_t column = 0; column < groups_.size(); ++column)
    for (tk::Timer* t : groups_[column]) t->SetInterval(setting.intervals.at(column));
  velocidad_.SetCaption(setting.speedText);
}

void FlightControls::KeyPress(char32_t key) {
  std::int32_t& P = planeTop_;
  const std::int32_t B = table_.bottomBound;

  // 1. Special keys; the handler goes on after both.
  QuitOnKeyS(key);
  if (key == U'b' && bomb_) bomb_();

  // 2. Engine keys.
  for (const EngineKey& setting : table_.engineKeys)
    if (setting.key == key) Engine(setting);

  // 3. The picture follows the position as the previous press left it.
  syncPlane_();

  // 4. Nudges at the bounds.
  if (P == kTopBound) P = kTopBound + 5;
  if (P == B) P = B - 5;

  // 5. Outside the bounds nothing moves.
  if (P <= kTopBound || P >= B) return;

  if (key == U'a') {
    P -= 5;
    const char* text = Lookup(table_.climb, P);
    Altura_.SetCaption(text ? text : "Ascenso");
  } else if (key == U'z') {
    P += 5;
    const char* text = Lookup(table_.dive, P);
    Altura_.SetCaption(text ? text : "Descenso");
  }
}

}  // namespace tarnu
