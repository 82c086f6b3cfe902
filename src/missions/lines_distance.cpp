// The clock of the enemy-lines flight: the distance countdown and its
// caption, the start of the second missile, the score, and the two ends of
// the mission.
#include "missions/lines_flight.h"
#include "records/award_screen.h"
#include "shell/screens.h"
#include "toolkit/application.h"

namespace tarnu {

std::int32_t LinesDistance = 120000;
std::int32_t LinesScore = 0;

namespace {

// What each distance does: a new caption, or the start of the second missile.
struct DistanceMark {
  std::int32_t distance;
  const char* caption;  // null: the caption stays
};
constexpr DistanceMark kDistanceMarks[] = {
    {119000, "119 000"}, {118000, "118 000"}, {117000, "117 000"}, {116000, "116 000"}, {115000, "115 000"},
    {110000, "110 000"}, {105000, "105 000"}, {103000, nullptr},   {100000, "100 000"}, {95000, " 95 000"},
    {90000, " 90 000"},  {85000, " 85 000"},  {80000, " 80 000"},  {75000, " 75 000"},  {70000, " 70 000"},
    {65000, " 65 000"},  {60000, " 60 000"},  {55000, " 55 000"},  {50000, " 50 000"},  {45000, " 45 000"},
    {40000, " 40 000"},  {35000, " 35 000"},  {30000, " 30 000"},  {25000, " 25 000"},  {20000, " 20 000"},
    {15000, " 15 000"},  {10000, " 10 000"},  {9000, " 9 000"},    {8000, " 8 000"},    {7000, " 7 000"},
    {6000, " 6 000"},    {5000, " 5 000"},    {4000, " 4 000"},    {3000, " 3 000"},    {2000, " 2 000"},
    {1000, " 1 000"},    {0, "  000"},
};
constexpr std::int32_t kSecondMissileStart = 103000;

}  // namespace

void Tmisionlineas1::metaTimer() {
  LinesDistance -= 1000;
  ShowLinesDistance();
}

void Tmisionlineas1::ShowLinesDistance() {
  for (const DistanceMark& mark : kDistanceMarks) {
    if (LinesDistance != mark.distance) continue;
    if (mark.caption != nullptr) label10.SetCaption(mark.caption);
    if (mark.distance == kSecondMissileStart) timer1misil2.SetEnabled(true);
    if (mark.distance == 0) {
      label10.SetFontColor(tk::Color::Red());
      myLabel3d1.SetFontColor(tk::Color::Red());
    }
  }
}

void Tmisionlineas1::puntosTimer() { ++LinesScore; }

// Shot down: the score in a notice; closing it ends the game. Timerfin goes
// on, so a notice left open is joined by another every interval.
void Tmisionlineas1::TimerfinTimer() {
  puntos.SetEnabled(false);
  MediaPlayer1.SetAutoRewind(false);
  tk::App().ShowNotice("Tienes  " + std::to_string(LinesScore) + "   puntos", [] { QuitGame(); });
}

void Tmisionlineas1::BombKey() {
  if (LinesDistance <= 0 && (LinesPlaneTop == 85 || LinesPlaneTop == 80)) ReleaseBomb();
}

void Tmisionlineas1::ReleaseBomb() {
  Hide();
  Timerfin.SetInterval(9999999);
  MediaPlayer1.SetEnabled(false);
  bomba->Show();
}

}  // namespace tarnu
