// The desktop picture as a PNG file: kept apart from the painting of the
// screens, so that the game itself needs no image library and does not load
// one at start.
#include <SDL_image.h>

#include "platform/desktop_shot.h"
#include "platform/surface_canvas.h"
#include "toolkit/frame.h"

namespace platform {

namespace {
void Place(SDL_Surface* content, SDL_Surface* desktop, const tk::Rect& at) {
  SDL_Rect d{at.left, at.top, at.width, at.height};
  SDL_SetClipRect(desktop, nullptr);
  SDL_BlitSurface(content, nullptr, desktop, &d);
}
}  // namespace

bool SaveDesktopShot(tk::Application& app, SdlBackend& backend, const std::string& file, std::string& error) {
  SDL_Surface* desktop = CreateFrameBuffer(app.desktop.width, app.desktop.height);
  if (desktop == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SurfaceCanvas canvas(desktop, backend.Text());
  canvas.SetClip({0, 0, desktop->w, desktop->h});
  canvas.FillRect({0, 0, desktop->w, desktop->h}, {0, 128, 128});
  for (tk::Screen* s : app.StackingOrder()) {
    const tk::Rect b = s->Bounds();
    tk::PaintFrame(canvas, backend, b, s->Border(), s->Caption(), s->Active());
    SDL_Surface* fb = CreateFrameBuffer(b.width, b.height);
    RenderScreen(*s, fb, backend);
    Place(fb, desktop, b);
    SDL_FreeSurface(fb);
  }
  for (const tk::MessageBox& box : app.Boxes()) {
    tk::PaintFrame(canvas, backend, box.bounds, tk::BorderKind::Dialog,
                   box.kind == tk::MessageBox::Kind::StartupFailure ? "Application Error" : box.title, true);
    SDL_Surface* fb = CreateFrameBuffer(box.bounds.width, box.bounds.height);
    RenderBox(box, fb, backend);
    Place(fb, desktop, box.bounds);
    SDL_FreeSurface(fb);
  }
  IMG_Init(IMG_INIT_PNG);
  const bool ok = IMG_SavePNG(desktop, file.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  IMG_Quit();
  SDL_FreeSurface(desktop);
  return ok;
}

}  // namespace platform
