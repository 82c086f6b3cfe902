// The connection to the window system behind an SDL window, for
// WaitForConnection (wait.h) to sleep on: on X11 its file descriptor, on
// Windows 0 (the thread's message queue); -1 where there is none.
#pragma once

#include <SDL.h>

namespace platform {

int WindowSystemFd(SDL_Window* window);

}  // namespace platform
