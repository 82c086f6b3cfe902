// What the windows need from the window system beneath SDL where SDL has no
// word for it. On X11: the connection to sleep on; surviving what other
// programs do to our windows (a window manager starting or ending, a window
// destroyed from outside); whether a window can take the focus; the scale
// the desktop asks for. Where SDL drives another window system these do
// nothing.
#pragma once

#include <SDL.h>

namespace platform {

// The connection to the window system behind an SDL window, for
// WaitForConnection (wait.h) to sleep on: on X11 its file descriptor, on
// Windows 0 (the thread's message queue); -1 where there is none.
int WindowSystemFd(SDL_Window* window);

// Called once the window system is up. From then on an error that one of
// our requests meets because another program changed the window first
// (it was destroyed, unmapped, reparented) is logged once and survived, and
// the window system's notice that a window was destroyed arrives as an
// SDL_SYSWMEVENT (see DestroyedBy); other window-system events stay out of
// the queue.
void WatchWindowSystem();

// True when `e` says that `window` was destroyed by another program.
bool DestroyedBy(const SDL_Event& e, SDL_Window* window);

// True while the window exists on the window system's side.
bool WindowAlive(SDL_Window* window);

// True when the window can take the keyboard focus now: mapped and viewable.
bool CanTakeFocus(SDL_Window* window);

// The dots per inch the desktop asks programs to draw at (X11: the Xft.dpi
// resource); 0 when it says nothing.
int DesktopDpiSetting();

}  // namespace platform
