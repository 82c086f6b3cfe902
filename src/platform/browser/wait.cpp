#include "platform/wait.h"

namespace platform {

// A page has no window-system connection to sleep on (WindowSystemFd finds
// none there), and it never sleeps: the browser calls the loop's step once
// per frame. So there is never any news to wait for.
bool WaitForConnection(int /*connection*/, double /*ms*/) { return false; }

}  // namespace platform
