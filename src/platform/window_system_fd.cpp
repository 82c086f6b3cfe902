// Kept apart: the X headers define names (None, Status ...) that clash with
// the toolkit's.
#include "platform/window_system_fd.h"

#include <SDL_syswm.h>

namespace platform {

int WindowSystemFd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
  return -1;
}

}  // namespace platform
