// Pictures of what the player sees: one screen into its frame buffer, and a
// whole 1024 x 768 desktop with every visible window and the boxes on top.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl_backend.h"
#include "toolkit/application.h"
#include "toolkit/screen.h"

namespace platform {

// Paints the screen into a surface of its client size.
void RenderScreen(tk::Screen& screen, SDL_Surface* target, SdlBackend& backend);
void RenderBox(const tk::MessageBox& box, SDL_Surface* target, SdlBackend& backend);
SDL_Surface* CreateFrameBuffer(int width, int height);
// Writes the desktop as PNG; false with the reason on failure.
bool SaveDesktopShot(tk::Application& app, SdlBackend& backend, const std::string& file, std::string& error);

}  // namespace platform
