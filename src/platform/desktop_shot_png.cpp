// The desktop picture as a PNG file: kept apart from the painting of the
// screens, so that the game itself needs no image library and does not load
// one at start.
#include <SDL_image.h>

#include "platform/desktop_shot.h"

namespace platform {

bool SaveDesktopShot(tk::Application& app, SdlBackend& backend, const std::string& file, std::string& error) {
  SDL_Surface* desktop = CreateFrameBuffer(app.desktop.width, app.desktop.height);
  if (desktop == nullptr) {
    error = SDL_GetError();
    return false;
  }
  ComposeDesktop(app, backend, desktop);
  IMG_Init(IMG_INIT_PNG);
  const bool ok = IMG_SavePNG(desktop, file.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  IMG_Quit();
  SDL_FreeSurface(desktop);
  return ok;
}

}  // namespace platform
