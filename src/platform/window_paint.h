// Painting a window of the desktop game: only the parts of its picture that
// changed are painted again and put on the screen, at the window's factor
// (screen pixels per game pixel).
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/sdl_backend.h"
#include "toolkit/geometry.h"
#include "toolkit/screen.h"

namespace platform {

// Paints through `paint` the `parts` of the window's picture (in the game's
// pixels; each painted clipped to it) and puts just those on the screen. At
// factor 1 they are painted straight into the window's surface, which keeps
// the rest of the picture; otherwise into `frame`, a surface of the game's
// own size that keeps it, and drawn from there `scale` times larger (each
// pixel a square: crisp, never smoothed). A frame made anew is painted whole.
void PaintWindow(SDL_Window* window, SDL_Surface*& frame, int scale, const std::vector<tk::Rect>& parts,
                 const std::function<void(SDL_Surface* target, const tk::Rect& part)>& paint);

// All of the window's picture (a box's).
void PaintWindow(SDL_Window* window, SDL_Surface*& frame, int scale, const std::function<void(SDL_Surface*)>& paint);

// A screen's window: what the screen wants painted again; then it wants nothing.
void PaintScreenWindow(SDL_Window* window, SDL_Surface*& frame, int scale, tk::Screen& screen, SdlBackend& backend);

}  // namespace platform
