// The replay script: one command a line, parsed before anything runs.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace replay {

enum class Verb { Wait, Click, DblClick, DblPress, Key, Type, Ok, Close, Focus, Print, Shot };

struct Command {
  int line = 0;
  Verb verb = Verb::Wait;
  std::string argument;   // the rest of the line (screen, control, text, file)
  long long number = 0;   // wait
  std::u32string text;    // key, type
};

struct ParseError {
  int line = 0;
  std::string message;
};

// Parses the whole script; on a malformed line returns the first error.
std::vector<Command> ParseScript(std::istream& in, std::optional<ParseError>& error);

}  // namespace replay
