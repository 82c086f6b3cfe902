// Replay scripts of the canyon mission: the way from the menu to the canyon
// briefing, and flights written as moves at times counted from the moment
// the flight screen opens.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace canyon_test {

// The flight screen opens at this virtual time when the briefing's
// "ADELANTE" is clicked straight after the way there.
constexpr int kOpensAt = 100;

// Menu -> mission selection -> canyon -> briefing, at kOpensAt.
inline const char* const kToBriefing =
    "wait 100\n"
    "dblclick Form1.Label2\n"
    "click mision.Image3\n"
    "click mision.Image4\n";

// "<time> <what>" for an output line at `ms` after the flight screen opened.
inline std::string At(int ms, const std::string& what) { return std::to_string(kOpensAt + ms) + " " + what; }

inline const std::string kCrash = "load misioncanon1.vion bmp/bom.bmp";

// A plane position to reach by `ms` after the flight screen opened.
struct Waypoint {
  int ms;
  int position;
};

// A flight in the IAI Dagger: commands at rising times after the opening.
class Flight {
 public:
  Flight() : script_(std::string(kToBriefing) + "click misioncanon.Image6\nclick misioncanon.Image10\n") {}

  // Lets the clock run to `ms` after the opening.
  Flight& Until(int ms) {
    if (ms > now_) script_ += "wait " + std::to_string(ms - now_) + "\n";
    now_ = ms;
    return *this;
  }
  // Climbs ("a") or dives ("z") in steps of 5 to the position.
  Flight& To(int position) {
    const int steps = std::abs(position - position_) / 5;
    if (steps > 0) script_ += "type " + std::string(static_cast<std::size_t>(steps), position < position_ ? 'a' : 'z') + "\n";
    position_ = position;
    return *this;
  }
  Flight& Follow(const std::vector<Waypoint>& route) {
    for (const Waypoint& w : route) Until(w.ms).To(w.position);
    return *this;
  }
  Flight& Do(const std::string& command) {
    script_ += command + "\n";
    return *this;
  }
  const std::string& Script() const { return script_; }

 private:
  std::string script_;
  int now_ = 0;
  int position_ = 200;
};

// High enough for the pillar and the lower wall (75), low enough for the
// upper wall (300).
constexpr int kHigh = 75;
constexpr int kLow = 300;

// Through the whole canyon at the first engine setting: low only while an
// upper wall passes its test steps, high otherwise.
inline const std::vector<Waypoint> kSafeRoute = {
    {1000, kHigh}, {42000, kLow}, {49000, kHigh}, {70000, kLow}, {79500, kHigh}, {98000, kLow}, {105000, kHigh},
};

}  // namespace canyon_test
