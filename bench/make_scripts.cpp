// Writes the benchmark flights as replay scripts. An autopilot flies one
// mission in this process, headless on the virtual clock, looking at the
// game's timers as a player looks at the screen, and writes down every wait,
// click and key it used; tarnu-replay then flies the same flight from the
// script. The game's globals are set once per process, so one flight a run:
//
//   cd RUNTIME_FOLDER && tarnu-bench-scripts canyon|lines ENGINE > SCRIPT
//
// canyon: from the menu to the canyon's end notice, closed, and the quit.
// lines: from the menu through the enemy-lines flight to the bomb and the
// award screen. ENGINE is the engine key ("1" to "6") pressed on take-off.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "flight/flight_controls.h"
#include "missions/canyon_briefing.h"
#include "missions/canyon_flight.h"
#include "missions/lines_briefing.h"
#include "missions/lines_flight.h"
#include "missions/mission_selection.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "records/award_screen.h"
#include "shell/game.h"
#include "shell/main_menu.h"
#include "shell/screens.h"
#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/screen.h"
#include "toolkit/timer.h"

namespace {

// How often the autopilot looks at the screen, in virtual ms.
constexpr std::int64_t kLookEvery = 10;

// Plays the game in-process and writes down what it did.
class Pilot {
 public:
  Pilot() : sdl_(platform::Mode::Headless), backend_(false), app_(backend_) {}

  void Start() { game_ = tarnu::StartGame(); }
  tk::Application& App() { return app_; }
  // What was done, up to the last wait.
  std::string Script() const {
    return pendingWait_ > 0 ? script_ + "wait " + std::to_string(pendingWait_) + "\n" : script_;
  }

  void Wait(std::int64_t ms) {
    app_.RunTimersUntil(app_.Now() + ms);
    pendingWait_ += ms;
  }
  void Click(tk::Screen& s, const std::string& control, int presses = 1) {
    tk::Control* c = s.FindControl(control);
    if (c == nullptr) throw std::runtime_error("no control " + control);
    const tk::Rect r = c->ScreenBounds();
    const tk::Point p{r.left + r.width / 2, r.top + r.height / 2};
    for (int i = 1; i <= presses; ++i) {
      app_.PressMouse(s, p, i);
      app_.ReleaseMouse(s, p);
    }
    Write((presses == 2 ? "dblclick " : "click ") + s.Name() + "." + control);
  }
  // Characters typed at one moment (no timer fires between them).
  void Type(const std::string& ascii) {
    if (ascii.empty()) return;
    for (char c : ascii) app_.TypeChar(static_cast<char32_t>(c));
    Write(ascii.size() == 1 ? "key " + ascii : "type " + ascii);
  }
  void Ok() {
    app_.PressOk();
    Write("ok");
  }

 private:
  void Write(const std::string& command) {
    if (pendingWait_ > 0) script_ += "wait " + std::to_string(pendingWait_) + "\n";
    pendingWait_ = 0;
    script_ += command + "\n";
  }

  platform::SdlSystem sdl_;
  platform::SdlBackend backend_;
  tk::Application app_;
  std::unique_ptr<tarnu::Game> game_;
  std::string script_;
  std::int64_t pendingWait_ = 0;
};

// Keys that bring a plane position to `target` in steps of 5.
std::string KeysTo(std::int32_t from, std::int32_t target) {
  if (from > target) return std::string(static_cast<std::size_t>((from - target) / 5), 'a');
  return std::string(static_cast<std::size_t>((target - from) / 5), 'z');
}

bool AnyEnabled(tk::Screen& s, const std::string& prefix, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (s.FindTimer(prefix + std::to_string(n))->Enabled()) return true;
  return false;
}

// From the menu through the mission selection (`mission`: the mission's
// choice) and the mission's briefing to take-off at `engine`.
void TakeOff(Pilot& pilot, const char* mission, tk::Screen& briefing, char engine) {
  pilot.Wait(100);
  pilot.Click(*tarnu::Form1, "Label2", 2);
  pilot.Click(*tarnu::mision, mission);
  pilot.Click(*tarnu::mision, "Image4");
  pilot.Click(briefing, "Image6");
  pilot.Click(briefing, "Image10");
  pilot.Type(std::string(1, engine));
}

// The canyon: high (75) over the lower wall and under the pillar's band,
// low (300) under the upper wall, from one step before its first test to
// one step after its last, so that a real loop a little behind or ahead of
// the virtual one still passes.
void FlyCanyon(Pilot& pilot, char engine) {
  constexpr std::int32_t kHigh = 75;
  constexpr std::int32_t kLow = 300;
  tk::Screen& flight = *tarnu::misioncanon1;
  TakeOff(pilot, "Image3", *tarnu::misioncanon, engine);
  while (!pilot.App().BoxOpen()) {
    pilot.Wait(kLookEvery);
    const bool upperWall = AnyEnabled(flight, "Timer", 15, 21);  // its tests are steps 16 to 20
    if (upperWall && AnyEnabled(flight, "Timer", 32, 37)) throw std::runtime_error("upper and lower wall together");
    pilot.Type(KeysTo(tarnu::CanyonPlaneTop, upperWall ? kLow : kHigh));
    if (tarnu::misioncanon1->vion.PictureSource() == "bmp/bom.bmp") throw std::runtime_error("the autopilot crashed");
    if (pilot.App().QuitRequested() || pilot.App().Now() > 200000) throw std::runtime_error("no end notice");
  }
  pilot.Wait(500);
  pilot.Ok();
  while (!pilot.App().QuitRequested()) pilot.Wait(100);
}

// Lanes of the missiles launched and not yet past the plane's column (steps
// 2 to 12; the hit test is step 12).
std::set<int> PendingLanes() {
  std::set<int> lanes;
  auto pending = [&](tarnu::TimerChain& chain, std::int32_t lane) {
    for (int n = chain.First() + 1; n <= chain.First() + 11; ++n)
      if (chain.Timer(n).Enabled()) lanes.insert(lane);
  };
  pending(tarnu::misionlineas1->missile1, tarnu::LinesMissile1Lane);
  pending(tarnu::misionlineas1->missile2, tarnu::LinesMissile2Lane);
  return lanes;
}

// The middle of a lane's band: 75, 125, 175, 225, 275.
std::int32_t LaneMiddle(int lane) { return 25 + 50 * lane; }

// The enemy lines: out of the lane of every missile in the air until the
// distance has run out, then up to 34500 m and "b".
void FlyLines(Pilot& pilot, char engine) {
  TakeOff(pilot, "Image2", *tarnu::misionlineas, engine);
  auto hit = [] { return tarnu::misionlineas1->avion.PictureSource() == "bmp/bom.bmp"; };
  while (tarnu::LinesDistance > 0) {
    pilot.Wait(kLookEvery);
    const std::set<int> danger = PendingLanes();
    if (danger.count(tarnu::LinesLane) != 0) {
      int safe = 3;
      for (int lane : {3, 2, 4, 1, 5})
        if (danger.count(lane) == 0) {
          safe = lane;
          break;
        }
      // The lane band follows the plane one key press late: one more key syncs it.
      pilot.Type(KeysTo(tarnu::LinesPlaneTop, LaneMiddle(safe)) + "x");
    }
    if (hit() || pilot.App().Now() > 600000) throw std::runtime_error("the autopilot was hit");
  }
  // A little after 0 m, when no missile is on its way in the top lane.
  pilot.Wait(300);
  while (PendingLanes().count(1) != 0) pilot.Wait(kLookEvery);
  pilot.Type(KeysTo(tarnu::LinesPlaneTop, 85) + "b");
  if (!tarnu::bomba->Visible() || hit()) throw std::runtime_error("the bomb was not released");
  pilot.Wait(5000);  // the bomb falls on the award screen
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mission = argc == 3 ? argv[1] : "";
  const std::string engine = argc == 3 ? argv[2] : "";
  if ((mission != "canyon" && mission != "lines") || engine.size() != 1 || engine[0] < '1' || engine[0] > '6') {
    std::cerr << "usage: tarnu-bench-scripts canyon|lines ENGINE(1-6)  (in the game's runtime folder)\n";
    return 2;
  }
  try {
    Pilot pilot;
    pilot.Start();
    if (mission == "canyon")
      FlyCanyon(pilot, engine[0]);
    else
      FlyLines(pilot, engine[0]);
    std::cout << "# " << mission << " flight at engine " << engine << ", written by tarnu-bench-scripts\n"
              << pilot.Script();
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "tarnu-bench-scripts: " << e.what() << '\n';
    return 1;
  }
}
