/*
 * Sums the kernel and user time of all the process's threads, in milliseconds; 0 if the system
 * call fails.
 */
#include "platform/cpu_time.h"

#include <windows.h>

namespace platform {

double ProcessCpuMs() {
  FILETIME created{}, ended{}, kernel{}, user{};
  if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return 0;
  auto ticks = [](const FILETIME& t) {  // in 100 ns
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  // 10,000 ticks make a millisecond, so 25,000 give 2.5.
  return static_cast<double>(ticks(kernel) + ticks(user)) / 1e4;
}

}  // namespace platform
