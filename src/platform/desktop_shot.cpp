#include "platform/desktop_shot.h"

#include "platform/sdl_picture.h"
#include "platform/surface_canvas.h"

namespace platform {

SDL_Surface* CreateFrameBuffer(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kPixelFormat);
}

void RenderScreen(tk::Screen& screen, SDL_Surface* target, SdlBackend& backend) {
  SurfaceCanvas canvas(target, backend.Text());
  screen.Paint(canvas);
}

void RenderBox(const tk::MessageBox& box, SDL_Surface* target, SdlBackend& backend) {
  SurfaceCanvas canvas(target, backend.Text());
  box.Paint(canvas, backend);
}

}  // namespace platform
