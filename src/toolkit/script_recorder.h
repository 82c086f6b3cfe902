// What the player does, written down as a replay script (docs/replay.md) as
// it happens: each command preceded by a wait for the game time since the
// one before, so that tarnu-replay plays the same game from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tk {

// Text as a script line can hold it: up to its first line break, without
// control characters (what a paste into a one-line box keeps of it).
std::string ScriptLineOf(std::string_view text);

class ScriptRecorder {
 public:
  // `writeLine` gets each line of the script, without its line break, as
  // soon as it is known; the first is a remark saying where it was made.
  explicit ScriptRecorder(std::function<void(const std::string& line)> writeLine,
                          std::string_view madeBy = "with --record");
  // A command (or a "#" remark) at game time `at`.
  void Command(std::int64_t at, const std::string& command);
  // The game ended at `at`: the wait up to then, so that a game ended by a
  // timer (a flight's end) ends at the same moment in the replay.
  void End(std::int64_t at);

 private:
  void WaitUntil(std::int64_t at);

  std::function<void(const std::string&)> writeLine_;
  std::int64_t written_ = 0;  // the game time the script has reached
};

}  // namespace tk
