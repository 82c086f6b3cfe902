// The real loop's sleep, where the system offers one finer than SDL's.
#pragma once

namespace platform {

// Sleeps until the window system's connection `connection` (from
// WindowSystemFd) has news to read or `ms` milliseconds have passed,
// whichever comes first, to the microsecond. True when news arrived.
bool WaitForConnection(int connection, double ms);

}  // namespace platform
