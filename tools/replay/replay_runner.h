// Runs a parsed script against the whole game on the virtual clock and
// prints the trace on stdout.
#pragma once

#include <ostream>
#include <vector>

#include "replay_script.h"

namespace replay {

struct RunOptions {
  bool realtime = false;  // the real clock and real windows; waits are real
  bool timing = false;    // headless: how fast the virtual clock ran, on stderr at the end
};

// Returns the process exit code.
int Run(const std::vector<Command>& script, std::ostream& out, std::ostream& err, const RunOptions& options);

}  // namespace replay
