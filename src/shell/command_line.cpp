/*
 * Reads the arguments from left to right into a GameOptions and stops at the first fault, leaving
 * its reason in `error`.
 */
#include "shell/command_line.h"

#include "records/records_file.h"

namespace tarnu {

std::optional<GameOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  GameOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--record") {
      if (i + 1 == args.size() || args[i + 1].empty()) {
        error = "--record needs the name of the file to write";
        return std::nullopt;
      }
      // A leading dash is taken for the next option, while `./-x` passes because it starts with a
      // dot.
      if (args[i + 1].starts_with("-")) {
        error = "--record needs the name of the file to write, not \"" + args[i + 1] +
                "\" (a file whose name starts with \"-\": ./" + args[i + 1] + ")";
        return std::nullopt;
      }
      // Moves `i` onto the value, so that the loop's own increment steps past it; a repeated
      // --record keeps the last name.
      options.recordPath = args[++i];
    } else {
      error = "unknown argument \"" + arg + "\"";
      return std::nullopt;
    }
  }
  return options;
}

std::vector<std::string> GameOwnFiles() {
  return {kRecordFileName, kRecordTempName, "bmp", "viones", "sfx", "fonts"};
}

}  // namespace tarnu
