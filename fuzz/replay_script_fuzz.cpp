// Parses the input as a replay script: either the first malformed line with
// its number, or commands that the driver can run as they are.
#include <cstdint>
#include <sstream>
#include <string>

#include "replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::optional<replay::ParseError> error;
  const auto commands = replay::ParseScript(in, error);
  if (error) {
    if (error->line <= 0 || error->message.empty() || !commands.empty()) __builtin_trap();
    return 0;
  }
  int previous = 0;
  for (const replay::Command& c : commands) {
    if (c.line <= previous) __builtin_trap();
    previous = c.line;
    if (c.verb == replay::Verb::Wait && c.number < 0) __builtin_trap();
    if (c.verb == replay::Verb::Key && c.text.size() != 1) __builtin_trap();
    if ((c.verb == replay::Verb::Click || c.verb == replay::Verb::DblClick) &&
        c.argument.find('.') == std::string::npos)
      __builtin_trap();
  }
  return 0;
}
