/*
 * Flies the enemy-lines mission: timer chains move the clouds, blink the smoke and carry two
 * missiles across the screen, while the flight controls change the plane's height. The missiles
 * and the plane meet only through lane numbers: SyncPlane turns the plane's Top into LinesLane,
 * and MissileStep compares it with the lane drawn at launch. A match leads to HitBy, which starts
 * the timer that ends the mission.
 */
#include "missions/lines_flight.h"

#include "flight/flight_tables.h"
#include "shell/globals.h"

namespace tarnu {

std::int32_t LinesMissile1Lane = 0;
std::int32_t LinesMissile2Lane = 0;
std::uint32_t LaneRandomSeed = 0;

std::int32_t DrawLane(std::uint32_t n) {
  // The product wraps at 32 bits, which is the generator's modulus. From seed 0 the first three
  // draws below 5 are 0, 0 and 4, so lanes 1, 1 and 5.
  LaneRandomSeed = LaneRandomSeed * 134775813u + 1u;
  // Scales the seed to 0..n-1 by taking the high half of a 64-bit product; in 32 bits that half
  // would be lost.
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(LaneRandomSeed) * n) >> 32);
}

namespace {

// Left of the cloud set by each link of the two cloud loops.
constexpr int kCloudA[] = {50, 0, -50, -100, -150, 650, 600, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100};
constexpr int kCloudB[] = {250, 200, 150, 100, 50, 0, -50, -100, -150, 650, 600, 550, 500, 450, 400, 350, 300};
// The missile's Top in each lane 1..5.
constexpr int kLaneTop[] = {0, 85, 130, 180, 240, 295};
// The plane's lane for each band of its Top.
struct LaneBand {
  std::int32_t from, to, lane;
};
// Both ends are inclusive and the bands must not leave gaps: a Top outside 51 to 300 matches none
// and keeps the previous lane.
constexpr LaneBand kLaneBands[] = {{51, 100, 1}, {101, 150, 2}, {151, 200, 3}, {201, 250, 4}, {251, 300, 5}};

constexpr int kLaunchStep = 1;
constexpr int kSoundStep = 3;
constexpr int kHitStep = 12;

}  // namespace

struct Tmisionlineas1::Missile {
  tk::Image& sprite;
  std::int32_t& lane;
  bool leftBeforeTest;  // the first missile moves before its hit test, the second after
};

Tmisionlineas1::Tmisionlineas1()
    : tk::Screen("misionlineas1", layout::FullScreen("misionlineas1", tk::Color::White(), {200, 113, 632, 448})) {
  // These two links hold the cloud for 1000 ms instead of the chain's 800.
  cloudA.Timer(15).SetInterval(1000);
  cloudA.Timer(17).SetInterval(1000);

  RegisterGlobal("LinesPlaneTop", LinesPlaneTop);
  RegisterGlobal("LinesLane", LinesLane);
  RegisterGlobal("LinesMissile1Lane", LinesMissile1Lane);
  RegisterGlobal("LinesMissile2Lane", LinesMissile2Lane);
  RegisterGlobal("LaneRandomSeed", LaneRandomSeed);
  RegisterGlobal("LinesDistance", LinesDistance);
  RegisterGlobal("LinesScore", LinesScore);

  std::vector<tk::Timer*> scenery = smoke.Timers();
  for (tk::Timer* t : cloudA.Timers()) scenery.push_back(t);
  std::vector<tk::Timer*> missiles = missile1.Timers();
  for (tk::Timer* t : missile2.Timers()) missiles.push_back(t);
  // The controls keep working on this screen's members, so controls_ is declared last in the class
  // and destroyed before them.
  controls_ = std::make_unique<FlightControls>(LinesFlightTable(), LinesPlaneTop, [this] { SyncPlane(); },
                                               std::vector<std::vector<tk::Timer*>>{{&meta}, scenery, cloudB.Timers(), missiles},
                                               velocidad, Altura, [this] { BombKey(); });

  OnActivate = [this] { FormActivate(); };
  OnKeyPress = [this](char32_t c) { controls_->KeyPress(c); };
  PadKey = [this](tk::PadButton b) { return controls_->PadKey(b); };
  smoke.OnStep = [this](int n) { humo.SetVisible(n == 2); };
  // The tables start at 0, so each chain subtracts the number of its first timer.
  cloudA.OnStep = [this](int n) { Image2.SetLeft(kCloudA[n - 3]); };
  cloudB.OnStep = [this](int n) { Image3.SetLeft(kCloudB[n - 20]); };
  missile1.OnStep = [this](int n) { MissileStep({misil, LinesMissile1Lane, true}, n - 36); };
  missile2.OnStep = [this](int n) { MissileStep({misil2, LinesMissile2Lane, false}, n); };
  meta.OnTimer = [this] { metaTimer(); };
  puntos.OnTimer = [this] { puntosTimer(); };
  Timerfin.OnTimer = [this] { TimerfinTimer(); };
}

void Tmisionlineas1::FormActivate() {
  Image1.LoadPictureFile("bmp/cuadro.bmp");
  Image2.LoadPictureFile("bmp/nube.bmp");
  Image3.LoadPictureFile("bmp/nube2.bmp");
  misil.LoadPictureFile("bmp/side.bmp");
  misil2.LoadPictureFile("bmp/side2.bmp");
  puntos.SetEnabled(true);
  meta.SetEnabled(true);
  SyncPlane();
  // Starts the first missile only; the second waits for the distance countdown.
  Timer37.SetEnabled(true);
}

// The picture follows the position, and the lane band the missiles test with it.
void Tmisionlineas1::SyncPlane() {
  avion.SetTop(LinesPlaneTop);
  for (const LaneBand& band : kLaneBands)
    if (LinesPlaneTop >= band.from && LinesPlaneTop <= band.to) LinesLane = band.lane;
}

// Step k of a missile's pass: Left 700 - 50k; the launch draws the lane,
// the third step sounds, the twelfth tests the hit.
void Tmisionlineas1::MissileStep(const Missile& m, int step) {
  // Step 1 gives 650, step 12 gives 100, over the plane, and step 16 gives -100, off the left
  // edge.
  const int left = 700 - 50 * step;
  if (step == kLaunchStep) {
    // The draw is 0 to 4; adding 1 skips the unused entry 0 of kLaneTop.
    m.lane = DrawLane(5) + 1;
    m.sprite.SetTop(kLaneTop[m.lane]);
  }
  // At the hit test the first missile is already at 100, the second still at 150. The lanes alone
  // decide the hit.
  if (step != kHitStep || m.leftBeforeTest) m.sprite.SetLeft(left);
  if (step == kSoundStep) MediaPlayer2.PlayClip();
  if (step == kHitStep) {
    if (m.lane == LinesLane) HitBy(m.sprite);
    if (!m.leftBeforeTest) m.sprite.SetLeft(left);
  }
}

void Tmisionlineas1::HitBy(tk::Image& missile) {
  avion.LoadPictureFile("bmp/bom.bmp");
  // Either link of the smoke loop may be the one waiting, so both are stopped.
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  missile.SetVisible(false);
  MediaPlayer1.PlayClip();
  Timerfin.SetEnabled(true);
}

}  // namespace tarnu
