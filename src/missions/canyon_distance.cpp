// The distance countdown of the canyon flight: its captions, the chain runs
// it starts on the way, and the end notice once it has run out.
#include "missions/canyon_flight.h"
#include "toolkit/application.h"

namespace tarnu {

std::int32_t CanyonDistance = 120000;

namespace {

enum class Starts { Nothing, Pillar, Rock, EndNotice };

// What each distance does, in this order: the red colour, the caption, the
// timer started. A distance not listed changes nothing.
struct DistanceMark {
  std::int32_t distance;
  bool red;
  const char* caption;  // null: the caption stays
  Starts starts;
};
constexpr DistanceMark kDistanceMarks[] = {
    {119000, false, "119 000", Starts::Nothing}, {118000, false, "118 000", Starts::Pillar},
    {117000, false, "117 000", Starts::Nothing}, {116000, false, "116 000", Starts::Nothing},
    {115000, false, "115 000", Starts::Nothing}, {110000, false, "110 000", Starts::Nothing},
    {105000, false, "105 000", Starts::Nothing}, {100000, false, "100 000", Starts::Nothing},
    {95000, false, " 95 000", Starts::Nothing},  {90000, false, " 90 000", Starts::Nothing},
    {85000, false, " 85 000", Starts::Nothing},  {80000, false, " 80 000", Starts::Nothing},
    {77000, false, nullptr, Starts::Pillar},     {75000, false, " 75 000", Starts::Nothing},
    {70000, false, " 70 000", Starts::Nothing},  {65000, false, " 65 000", Starts::Nothing},
    {60000, false, " 60 000", Starts::Nothing},  {55000, false, " 55 000", Starts::Nothing},
    {54000, false, nullptr, Starts::Pillar},     {50000, false, " 50 000", Starts::Nothing},
    {45000, false, " 45 000", Starts::Nothing},  {43000, false, nullptr, Starts::Rock},
    {40000, false, " 40 000", Starts::Nothing},  {35000, false, " 35 000", Starts::Nothing},
    {30000, false, " 30 000", Starts::Nothing},  {25000, false, " 25 000", Starts::Nothing},
    {22000, false, nullptr, Starts::Pillar},     {20000, false, " 20 000", Starts::Nothing},
    {15000, false, " 15 000", Starts::Nothing},  {10000, false, " 10 000", Starts::Nothing},
    {5000, false, "  5 000", Starts::Nothing},   {4000, false, "  4 000", Starts::Nothing},
    {3000, false, "  3 000", Starts::Nothing},   {2000, false, "  2 000", Starts::Nothing},
    {1000, false, "  1 000", Starts::Nothing},   {0, true, "   000", Starts::EndNotice},
};

}  // namespace

// The engine setting never touches this timer: the distance always runs out
// after 120 seconds, however fast the canyon went by.
void Tmisioncanon1::metrosTimer() {
  CanyonDistance -= 1000;
  for (const DistanceMark& mark : kDistanceMarks) {
    if (CanyonDistance != mark.distance) continue;
    if (mark.red) Label1.SetFontColor(tk::Color::Red());
    if (mark.caption != nullptr) Label1.SetCaption(mark.caption);
    switch (mark.starts) {
      case Starts::Nothing: break;
      case Starts::Pillar: Timer55.SetEnabled(true); break;
      case Starts::Rock: Timer40.SetEnabled(true); break;
      case Starts::EndNotice: Timerfinfin.SetEnabled(true); break;
    }
  }
}

// The timers go on under the notice: left open, it is joined by another
// every interval; the first one closed starts the end.
void Tmisioncanon1::TimerfinfinTimer() {
  tk::App().ShowNotice("Debes hacerlo a mucha más velocidad", [this] {
    Timerfinfin.SetEnabled(false);
    Timerfin.SetEnabled(true);
  });
}

}  // namespace tarnu
