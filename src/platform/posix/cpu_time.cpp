/*
 * Gives the process's CPU time in milliseconds: 2 s and 500000 ns make 2000.5.
 */
#include "platform/cpu_time.h"

#include <time.h>

namespace platform {

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace platform
