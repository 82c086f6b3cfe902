// The game's command line: without arguments it plays as ever; `--record
// FILE` also writes what the player does as a replay script, `--trace`
// prints what the player sees happen, in the replay driver's trace lines,
// and `--version` prints the game's version and nothing else.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnu {

struct GameOptions {
  std::string recordPath;  // empty: nothing is recorded
  bool trace = false;
  bool help = false;       // --help: the usage on stdout, and nothing else
  bool version = false;    // --version: "tarnu VERSION" on stdout, and nothing else
};

inline constexpr const char* kUsage = "usage: tarnu [--record FILE] [--trace] [--version]";

// The files and folders of the game's own folder that the game reads or
// writes: a recording goes into none of them.
std::vector<std::string> GameOwnFiles();

// The options of the arguments after the program's name; none, with the
// reason in `error`, for an argument it does not know or one left without
// its value, or a value that looks like an option (`--record --trace`).
std::optional<GameOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

}  // namespace tarnu
