// The connection to the window system behind an SDL window, as a file
// descriptor to sleep on, when there is one (X11); -1 otherwise.
#pragma once

#include <SDL.h>

namespace platform {

int WindowSystemFd(SDL_Window* window);

}  // namespace platform
