// An autopilot for the enemy-lines mission, flown in-process: it dodges
// every missile until the distance has run out, then climbs to 34500 m and
// drops the bomb, and writes down what it did as a replay script.
// Like the game itself, it needs a fresh process: the game's globals are set
// once at program start and never reset.
#pragma once

#include <set>
#include <string>

#include "flight/flight_controls.h"
#include "game_in_folder.h"
#include "missions/lines_briefing.h"
#include "missions/lines_flight.h"
#include "missions/mission_selection.h"
#include "shell/main_menu.h"
#include "shell/screens.h"
#include "toolkit/text_layout.h"
#include "toolkit/timer.h"

namespace testing_support {

inline const char* const kLinesToFlight =
    "wait 100\n"
    "dblclick Form1.Label2\n"
    "click mision.Image2\n"
    "click mision.Image4\n"
    "click misionlineas.Image6\n"
    "click misionlineas.Image10\n";

// Flies the mission in-process and writes down the player's part of it.
class Autopilot {
 public:
  explicit Autopilot(GameInFolder& g) : g_(g) {}

  std::string script = kLinesToFlight;

  void ToTheFlight() {
    g_.game.Start();
    g_.Wait(100);
    Click(*tarnu::Form1->FindControl("Label2"), 2);
    Click(*tarnu::mision->FindControl("Image2"), 1);
    Click(*tarnu::mision->FindControl("Image4"), 1);
    Click(*tarnu::misionlineas->FindControl("Image6"), 1);
    Click(*tarnu::misionlineas->FindControl("Image10"), 1);
  }

  // Dodges until the distance has run out (or `until` ms have passed).
  void DodgeUntilZero(std::int64_t stepMs) {
    while (tarnu::LinesDistance > 0 && !g_.app().QuitRequested() && !g_.app().BoxOpen() && g_.app().Now() < 600000) {
      Wait(stepMs);
      const std::set<int> danger = PendingLanes();
      if (danger.count(tarnu::LinesLane) == 0) continue;
      MoveToLane(SafeLane(danger));
    }
  }

  // At a moment when no missile is due in lane 1, up to 85 and "b".
  void DropTheBomb(std::int64_t stepMs) {
    while (PendingLanes().count(1) != 0) Wait(stepMs);
    while (tarnu::LinesPlaneTop > 85) Key(U'a');
    while (tarnu::LinesPlaneTop < 85) Key(U'z');
    Key(U'b');
  }

  void Key(char32_t c) {
    FlushWait();
    g_.app().TypeChar(c);
    script += "key " + tk::ToUtf8(c) + "\n";
  }
  void Wait(std::int64_t ms) {
    g_.Wait(ms);
    pendingWait_ += ms;
  }
  void FlushWait() {
    if (pendingWait_ > 0) script += "wait " + std::to_string(pendingWait_) + "\n";
    pendingWait_ = 0;
  }

 private:
  void Click(tk::Control& c, int times) {
    const tk::Rect r = c.ScreenBounds();
    const tk::Point p{r.left + r.width / 2, r.top + r.height / 2};
    for (int i = 1; i <= times; ++i) {
      g_.app().PressMouse(c.OwnerScreen(), p, i);
      g_.app().ReleaseMouse(c.OwnerScreen(), p);
    }
  }

  // Lanes of the missiles launched and not yet past the plane's column.
  static std::set<int> PendingLanes() {
    std::set<int> lanes;
    auto pending = [&](tarnu::TimerChain& chain, std::int32_t lane) {
      for (int n = chain.First(); n <= chain.Last(); ++n) {
        const int step = n - chain.First() + 1;
        if (chain.Timer(n).Enabled() && step >= 2 && step <= 12) lanes.insert(lane);
      }
    };
    pending(tarnu::misionlineas1->missile1, tarnu::LinesMissile1Lane);
    pending(tarnu::misionlineas1->missile2, tarnu::LinesMissile2Lane);
    return lanes;
  }

  static int SafeLane(const std::set<int>& danger) {
    for (int lane : {3, 2, 4, 1, 5})
      if (danger.count(lane) == 0) return lane;
    return 3;
  }

  // Keys until the position sits in the middle of the lane's band, then one
  // more key that only syncs, so the lane band follows at once.
  void MoveToLane(int lane) {
    const std::int32_t target = 25 + 50 * lane;  // 75, 125, 175, 225, 275
    for (int guard = 0; guard < 60 && tarnu::LinesPlaneTop > target; ++guard) Key(U'a');
    for (int guard = 0; guard < 60 && tarnu::LinesPlaneTop < target; ++guard) Key(U'z');
    Key(U'x');
  }

  GameInFolder& g_;
  std::int64_t pendingWait_ = 0;
};

}  // namespace testing_support
