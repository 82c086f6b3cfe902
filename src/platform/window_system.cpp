// Kept apart: the X headers define names (None, Status ...) that clash with
// the toolkit's.
#include "platform/window_system.h"

#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

bool X11Of(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return window != nullptr && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

using ErrorHandler = int (*)(Display*, XErrorEvent*);
ErrorHandler g_previousHandler = nullptr;
bool g_raceReported = false;

// What a request about one of our windows meets when another program got
// there first: the window is gone (BadWindow, BadDrawable), or a window
// manager unmapped or reparented it between our look and our request
// (BadMatch, e.g. the focus for a window that is no longer viewable). Any
// other error is a fault of ours and goes to the handler SDL installed.
int SurviveRaces(Display* display, XErrorEvent* error) {
  if (error->error_code != BadWindow && error->error_code != BadDrawable && error->error_code != BadMatch)
    return g_previousHandler != nullptr ? g_previousHandler(display, error) : 0;
  if (!g_raceReported) {
    g_raceReported = true;
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr,
                 "tarnu: the window system refused a request about a window another program changed (%s, request "
                 "%d); the game goes on, and such refusals are not reported again\n",
                 text, error->request_code);
  }
  return 0;
}

// Only the destruction notices of the window system's own events are of use.
int KeepDestroyNotices(void*, SDL_Event* e) {
  return e->type != SDL_SYSWMEVENT ||
         (e->syswm.msg->subsystem == SDL_SYSWM_X11 && e->syswm.msg->msg.x11.event.type == DestroyNotify);
}

}  // namespace

void WatchWindowSystem() {
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") return;
  // SDL installs its own handler when it connects, which ends the program
  // at any error; SDL's later, temporary handlers put back whatever they
  // found, so this one stays in place.
  if (g_previousHandler == nullptr) g_previousHandler = XSetErrorHandler(SurviveRaces);
  SDL_SetEventFilter(KeepDestroyNotices, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool DestroyedBy(const SDL_Event& e, SDL_Window* window) {
  SDL_SysWMinfo info;
  if (e.type != SDL_SYSWMEVENT || e.syswm.msg->subsystem != SDL_SYSWM_X11 || !X11Of(window, info)) return false;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == info.info.x11.window;
}

bool WindowAlive(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Of(window, info)) return window != nullptr;
  XWindowAttributes attributes;
  return XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0;
}

namespace {

// A window manager holds the selection ICCCM names for the screen it manages.
bool WindowManagerRuns(Display* display, int screen) {
  const std::string name = "WM_S" + std::to_string(screen);
  return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != 0;
}

}  // namespace

bool CanTakeFocus(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Of(window, info)) return window != nullptr;
  XWindowAttributes attributes;
  return XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

void RaiseWithFocus(SDL_Window* window) {
  if (!CanTakeFocus(window)) return;
  SDL_RaiseWindow(window);
  SDL_SysWMinfo info;
  XWindowAttributes attributes;
  if (X11Of(window, info) && XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
      !WindowManagerRuns(info.info.x11.display, XScreenNumberOfScreen(attributes.screen)))
    SDL_SetWindowInputFocus(window);
}

bool ShowWithoutWaiting(SDL_Window* window, bool ask) {
  SDL_SysWMinfo info;
  if (!X11Of(window, info)) {
    SDL_ShowWindow(window);
    return true;
  }
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  // A window gone meanwhile is done with: its destruction notice follows.
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return true;
  if (attributes.map_state == IsUnmapped) {
    if (!ask) return false;
    XMapRaised(display, info.info.x11.window);
    // Without a window manager the server maps it at once; with one, the
    // map comes when the manager gets to it.
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return true;
    if (attributes.map_state == IsUnmapped) return false;
  }
  // Mapped: SDL only records it, and gives the focus if no manager will.
  // (SDL's record may lag behind the server's: a hide not heard of yet.)
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0) SDL_ShowWindow(window);
  return true;
}

void HideWithoutWaiting(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!X11Of(window, info)) {
    SDL_HideWindow(window);
    return;
  }
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return;
  // SDL hears of the unmap from the server's notice.
  XWithdrawWindow(display, info.info.x11.window, XScreenNumberOfScreen(attributes.screen));
  XFlush(display);
}

void DestroyWithoutWaiting(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (X11Of(window, info) && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0) {
    // The unmap SDL will wait for, at the head of the queue: found at once
    // whether or not the real one ever comes. A real one arriving later is
    // for a window SDL no longer knows, and is dropped.
    XEvent unmap{};
    unmap.xunmap.type = UnmapNotify;
    unmap.xunmap.display = info.info.x11.display;
    unmap.xunmap.event = info.info.x11.window;
    unmap.xunmap.window = info.info.x11.window;
    XPutBackEvent(info.info.x11.display, &unmap);
  }
  SDL_DestroyWindow(window);
}

int DesktopDpiSetting() {
  if (std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "x11") return 0;
  // The resources the desktop loaded (xrdb) are a property of the root
  // window, read with a connection of our own before any window exists.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  double dpi = 0;
  if (const char* resources = XResourceManagerString(display)) {
    for (const char* line = resources; *line != '\0';) {
      constexpr std::string_view kName = "Xft.dpi:";
      if (std::strncmp(line, kName.data(), kName.size()) == 0) dpi = std::strtod(line + kName.size(), nullptr);
      const char* end = std::strchr(line, '\n');
      if (end == nullptr) break;
      line = end + 1;
    }
  }
  XCloseDisplay(display);
  return dpi > 0 && dpi < 10000 ? static_cast<int>(dpi + 0.5) : 0;
}

#else  // no X11 beneath SDL

void WatchWindowSystem() {}
bool DestroyedBy(const SDL_Event&, SDL_Window*) { return false; }
bool WindowAlive(SDL_Window* window) { return window != nullptr; }
bool CanTakeFocus(SDL_Window* window) { return window != nullptr; }
void RaiseWithFocus(SDL_Window* window) {
  if (window != nullptr) SDL_RaiseWindow(window);
}
bool ShowWithoutWaiting(SDL_Window* window, bool) {
  SDL_ShowWindow(window);
  return true;
}
void HideWithoutWaiting(SDL_Window* window) { SDL_HideWindow(window); }
void DestroyWithoutWaiting(SDL_Window* window) { SDL_DestroyWindow(window); }
int DesktopDpiSetting() { return 0; }

#endif

}  // namespace platform
