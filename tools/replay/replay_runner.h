// Runs a parsed script against the whole game on the virtual clock and
// prints the trace on stdout.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "replay_script.h"

namespace replay {

struct RunOptions {
  bool realtime = false;  // the real clock and real windows; waits are real
  bool timing = false;    // headless: how fast the virtual clock ran, on stderr at the end
  std::string record;     // a file to write what reached the game into, as the game's --record does
};

// Returns the process exit code.
int Run(const std::vector<Command>& script, std::ostream& out, std::ostream& err, const RunOptions& options);

// Plays a script on a game that is already running, on the game's virtual
// clock (the web page plays one given in its address): each call plays the
// commands up to and including the next wait, so the page can show a frame
// between them. The trace goes to `out`, a name the game does not know to
// `err`.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<Command> script, std::ostream& out, std::ostream& err);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;
  // False once the script is over: played to its end ("end" written), stopped
  // at a line the game does not know, or the game ended.
  bool PlayNext();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace replay
