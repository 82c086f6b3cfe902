// A toolkit error: ends the handler that raised it; the dispatch wrapper
// shows its message in the error box and the game goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace tk {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tk

namespace tk {

// A failure while the screens are being created (a sound file that cannot
// be opened): the program shows "Application Error" and ends with code 1.
class StartupError : public std::runtime_error {
 public:
  explicit StartupError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tk
