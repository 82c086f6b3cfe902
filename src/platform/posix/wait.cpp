/*
 * Waits up to ms for input, an error or a hang-up on the connection; 1250.5 ms becomes 1 s and
 * 250500000 ns.
 */
#include "platform/wait.h"

#include <poll.h>

#include <cmath>
#include <ctime>

namespace platform {

bool WaitForConnection(int connection, double ms) {
  pollfd watched{connection, POLLIN, 0};
  const double whole = std::floor(ms / 1000.0);
  const timespec timeout{static_cast<time_t>(whole), static_cast<long>((ms - whole * 1000.0) * 1e6)};
  return ppoll(&watched, 1, &timeout, nullptr) > 0;
}

}  // namespace platform
