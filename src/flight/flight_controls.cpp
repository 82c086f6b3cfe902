#include "flight/flight_controls.h"

#include <algorithm>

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

char32_t FlightControls::PadKey(tk::PadButton b) const {
  switch (b) {
    case tk::PadButton::DpUp: return U'a';
    case tk::PadButton::DpDown: return U'z';
    case tk::PadButton::A: return U'b';
    case tk::PadButton::Back: return U's';
    case tk::PadButton::LeftShoulder: return EngineStep(-1);
    case tk::PadButton::RightShoulder: return EngineStep(1);
    default: return 0;
  }
}

// The engine stands at the setting whose intervals its timers have (at the
// first setting before any engine key, when the layout's differ).
char32_t FlightControls::EngineStep(int step) const {
  const std::vector<EngineKey>& keys = table_.engineKeys;
  const auto current = std::find_if(keys.begin(), keys.end(), [this](const EngineKey& setting) {
    for (std::size_t column = 0; column < groups_.size(); ++column)
      if (!groups_[column].empty() && groups_[column].front()->Interval() != setting.intervals.at(column)) return false;
    return true;
  });
  const long at = current == keys.end() ? 0 : current - keys.begin();
  const long next = std::clamp(at + step, 0L, static_cast<long>(keys.size()) - 1);
  return keys[static_cast<std::size_t>(next)].key;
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
