// Kept apart: the X headers define names (None, Status ...) that clash with
// the toolkit's.
#include "platform/window_system_fd.h"

#include <SDL_syswm.h>

namespace platform {

int WindowSystemFd(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info)) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
#if defined(SDL_VIDEO_DRIVER_WINDOWS)
  if (info.subsystem == SDL_SYSWM_WINDOWS) return 0;  // the thread's message queue
#endif
  return -1;
}

}  // namespace platform
