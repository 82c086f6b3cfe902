#include "missions/canyon_flight.h"

#include <iterator>
#include <limits>

#include "flight/flight_tables.h"
#include "missions/lines_flight.h"
#include "shell/globals.h"
#include "shell/screens.h"

namespace tarnu {

// A band of plane positions that crashes into a canyon part, and the chain
// start that the crash cancels.
struct CanyonCrashBand {
  std::int32_t from;
  std::int32_t to;
  enum class Cancels { UpperWallRuns, NextLowerWallRun } cancels;

  bool Holds(std::int32_t planeTop) const { return planeTop >= from && planeTop <= to; }
};

// One step of a chain: the Left of the chain's first and second shape
// (kKeep leaves it), and the band tested after the move, if any.
struct CanyonChainStep {
  int first;
  int second;
  const CanyonCrashBand* test;
};

namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// The bands are the game's own, not derived from the shapes' rows; the
// pillar's last test reaches one position lower than its first three.
constexpr CanyonCrashBand kUpperWall{kLowest, 255, CanyonCrashBand::Cancels::UpperWallRuns};
constexpr CanyonCrashBand kLowerWall{225, kHighest, CanyonCrashBand::Cancels::NextLowerWallRun};
constexpr CanyonCrashBand kPillar{100, 275, CanyonCrashBand::Cancels::NextLowerWallRun};
constexpr CanyonCrashBand kPillarLast{100, 280, CanyonCrashBand::Cancels::NextLowerWallRun};

constexpr int kKeep = std::numeric_limits<int>::min();

using Step = CanyonChainStep;

// Timer1 to Timer22: Shape2 (ledge), Shape4 (upper wall).
constexpr Step kLedgeAndUpperWall[] = {
    {650, kKeep, nullptr},   {600, kKeep, nullptr},  {550, kKeep, nullptr},  {500, kKeep, nullptr},
    {450, kKeep, nullptr},   {400, kKeep, nullptr},  {350, 650, nullptr},    {300, 600, nullptr},
    {250, 550, nullptr},     {200, 500, nullptr},    {150, 450, nullptr},    {100, 400, nullptr},
    {50, 350, nullptr},      {0, 300, nullptr},      {-50, 250, nullptr},    {-100, 200, &kUpperWall},
    {-150, 150, &kUpperWall}, {-200, 100, &kUpperWall}, {-250, 50, &kUpperWall}, {-300, 0, &kUpperWall},
    {-350, -50, nullptr},    {-400, -100, nullptr},
};
// Timer24 to Timer38: Shape3 (lower wall), Shape5 (small rock; left at -50 by the last step).
constexpr Step kLowerWallAndSmallRock[] = {
    {650, kKeep, nullptr},     {600, 650, nullptr},       {550, 600, nullptr},       {500, 550, nullptr},
    {450, 500, nullptr},       {400, 450, nullptr},       {350, 400, nullptr},       {300, 350, nullptr},
    {250, 300, nullptr},       {200, 250, &kLowerWall},   {150, 200, &kLowerWall},   {100, 150, &kLowerWall},
    {50, 100, &kLowerWall},    {0, 50, nullptr},          {-50, -50, nullptr},
};
// Timer40 to Timer54: Shape6 (rock).
constexpr Step kRock[] = {
    {650, kKeep, nullptr}, {600, kKeep, nullptr}, {550, kKeep, nullptr}, {500, kKeep, nullptr},
    {450, kKeep, nullptr}, {400, kKeep, nullptr}, {350, kKeep, nullptr}, {300, kKeep, nullptr},
    {250, kKeep, nullptr}, {200, kKeep, nullptr}, {150, kKeep, nullptr}, {100, kKeep, nullptr},
    {50, kKeep, nullptr},  {0, kKeep, nullptr},   {-50, kKeep, nullptr},
};
// Timer55 to Timer70: shapefinal (pillar).
constexpr Step kPillarSteps[] = {
    {650, kKeep, nullptr},      {600, kKeep, nullptr},     {550, kKeep, nullptr},    {500, kKeep, nullptr},
    {450, kKeep, nullptr},      {400, kKeep, nullptr},     {350, kKeep, nullptr},    {300, kKeep, nullptr},
    {250, kKeep, nullptr},      {200, kKeep, &kPillar},    {150, kKeep, &kPillar},   {100, kKeep, &kPillar},
    {50, kKeep, &kPillarLast},  {0, kKeep, nullptr},       {-50, kKeep, nullptr},    {-100, kKeep, nullptr},
};

static_assert(std::size(kLedgeAndUpperWall) == 22 && std::size(kLowerWallAndSmallRock) == 15 &&
              std::size(kRock) == 15 && std::size(kPillarSteps) == 16);

// The row of the chain's step whose timer has this number.
template <std::size_t N>
const Step& StepOf(const Step (&table)[N], const TimerChain& chain, int number) {
  return table[static_cast<std::size_t>(number - chain.First())];
}

}  // namespace

Tmisioncanon1::Tmisioncanon1() : tk::Screen("misioncanon1", layout::FullScreen("misioncanon1")) {
  RegisterGlobal("CanyonPlaneTop", CanyonPlaneTop);
  RegisterGlobal("CanyonDistance", CanyonDistance);

  std::vector<tk::Timer*> steps;
  for (const TimerChain* chain : {&ledgeAndUpperWall, &lowerWall, &rock, &pillar})
    for (tk::Timer* t : chain->Timers()) steps.push_back(t);
  controls_ = std::make_unique<FlightControls>(CanyonFlightTable(), CanyonPlaneTop, [this] { SyncPlane(); },
                                               std::vector<std::vector<tk::Timer*>>{{&motor, &motor1}, steps},
                                               velocidad, Altura);

  OnActivate = [this] { FormActivate(); };
  OnKeyPress = [this](char32_t c) { controls_->KeyPress(c); };
  PadKey = [this](tk::PadButton b) { return controls_->PadKey(b); };
  motor.OnTimer = [this] { motorTimer(); };
  motor1.OnTimer = [this] { motor1Timer(); };
  ledgeAndUpperWall.OnStep = [this](int n) { RunStep(StepOf(kLedgeAndUpperWall, ledgeAndUpperWall, n), Shape2, &Shape4); };
  lowerWall.OnStep = [this](int n) { RunStep(StepOf(kLowerWallAndSmallRock, lowerWall, n), Shape3, &Shape5); };
  rock.OnStep = [this](int n) { RunStep(StepOf(kRock, rock, n), Shape6, nullptr); };
  pillar.OnStep = [this](int n) { RunStep(StepOf(kPillarSteps, pillar, n), shapefinal, nullptr); };
  Timer23.OnTimer = [this] { Timer1.SetEnabled(true); };
  Timer39.OnTimer = [this] { Timer24.SetEnabled(true); };
  metros.OnTimer = [this] { metrosTimer(); };
  Timerfin.OnTimer = [this] { TimerfinTimer(); };
  Timerfinfin.OnTimer = [this] { TimerfinfinTimer(); };
}

void Tmisioncanon1::FormActivate() {
  Image1.LoadPictureFile("bmp/cuadro2.bmp");
  for (tk::Timer* t : {&motor, &Timer23, &Timer39, &Timer40, &metros}) t->SetEnabled(true);
  SyncPlane();
}

void Tmisioncanon1::SyncPlane() { vion.SetTop(CanyonPlaneTop); }

void Tmisioncanon1::motorTimer() {
  humo.SetVisible(false);
  motor.SetEnabled(false);
  motor1.SetEnabled(true);
}

void Tmisioncanon1::motor1Timer() {
  humo.SetVisible(true);
  motor1.SetEnabled(false);
  motor.SetEnabled(true);
}

// Only the plane position at the test steps counts: crossing a band between
// two tests is no crash.
void Tmisioncanon1::RunStep(const CanyonChainStep& step, tk::Shape& first, tk::Shape* second) {
  if (step.first != kKeep) first.SetLeft(step.first);
  if (second != nullptr && step.second != kKeep) second->SetLeft(step.second);
  if (step.test != nullptr && step.test->Holds(CanyonPlaneTop)) Crash(*step.test);
}

// The explosion stays where the plane was; everything else keeps moving.
// Timerfin keeps its countdown on a second hit, so the end comes 1500 ms
// after the first.
void Tmisioncanon1::Crash(const CanyonCrashBand& band) {
  vion.LoadPictureFile("bmp/bom.bmp");
  if (band.cancels == CanyonCrashBand::Cancels::UpperWallRuns)
    Timer23.SetEnabled(false);
  else
    Timer24.SetEnabled(false);
  misionlineas1->MediaPlayer1.PlayClip();
  Timerfin.SetEnabled(true);
}

void Tmisioncanon1::TimerfinTimer() {
  Hide();
  QuitGame();
}

}  // namespace tarnu
