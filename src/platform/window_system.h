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

// Brings the window to the front with the keyboard focus, when it can take
// it now. A window manager is asked; with none running the focus is set
// here, since nobody else would give it back once the window that held it
// goes (a box closed).
void RaiseWithFocus(SDL_Window* window);

// Puts the window on the desktop without ever waiting for the window system.
// (SDL's own show waits for the map with no time limit: a window manager
// that ends between our request and its answer, or stops answering, would
// hold the game for good.) `ask` sends the request to map it -- the first
// time, and again now and then while it is not done, since a window manager
// that ended takes the requests it held with it. True once the window is
// mapped and SDL counts it as shown (giving it the focus where no window
// manager does); until then the caller calls again.
bool ShowWithoutWaiting(SDL_Window* window, bool ask);

// Takes the window off the desktop, without waiting either (a window still
// waiting for its map included).
void HideWithoutWaiting(SDL_Window* window);

// Destroys the window without waiting for the window system either. SDL's
// destroy hides a window it counts as shown and waits for the unmap; a
// window another program destroyed (or one SDL lost track of while a
// window manager came and went) never sends one, and SDL would wait for good.
void DestroyWithoutWaiting(SDL_Window* window);

// The dots per inch the desktop asks programs to draw at (X11: the Xft.dpi
// resource); 0 when it says nothing.
int DesktopDpiSetting();

}  // namespace platform
