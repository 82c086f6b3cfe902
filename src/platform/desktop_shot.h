// Pictures of what the player sees: one screen into its frame buffer, and a
// whole 1024 x 768 desktop with every visible window and the boxes on top.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl_backend.h"
#include "platform/surface_canvas.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace platform {

// Paints the screen into a surface of its client size (only `limit` of it).
void RenderScreen(tk::Screen& screen, SDL_Surface* target, SdlBackend& backend, const tk::Rect& limit = kWholeSurface);
void RenderBox(const tk::MessageBox& box, SDL_Surface* target, SdlBackend& backend, const tk::Rect& limit = kWholeSurface);
SDL_Surface* CreateFrameBuffer(int width, int height);
// Paints the part of the desktop that starts at `origin` into `target`: the
// desktop colour, every visible window in its frame in stacking order, the
// boxes on top. Only `part` of the target (its coordinates) is painted.
void ComposeDesktop(tk::Application& app, SdlBackend& backend, SDL_Surface* target, tk::Point origin = {0, 0},
                    const tk::Rect& part = kWholeSurface);
// Writes the desktop as PNG; false with the reason on failure.
bool SaveDesktopShot(tk::Application& app, SdlBackend& backend, const std::string& file, std::string& error);

}  // namespace platform
