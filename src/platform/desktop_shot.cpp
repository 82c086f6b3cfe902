#include "platform/desktop_shot.h"

#include "platform/sdl_picture.h"
#include "platform/surface_canvas.h"
#include "toolkit/frame.h"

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

namespace {

// A window or box at `at` (target coordinates): its frame drawn around it,
// its content painted apart and copied inside.
template <typename PaintContent>
void PlaceWindow(SDL_Surface* target, SurfaceCanvas& canvas, SdlBackend& backend, const tk::Rect& at,
                 tk::BorderKind border, const std::string& title, bool active, PaintContent&& paint) {
  tk::PaintFrame(canvas, backend, at, border, title, active);
  SDL_Surface* content = CreateFrameBuffer(at.width, at.height);
  if (content == nullptr) return;
  paint(content);
  SDL_Rect d{at.left, at.top, at.width, at.height};
  SDL_SetClipRect(target, nullptr);
  SDL_BlitSurface(content, nullptr, target, &d);
  SDL_FreeSurface(content);
}

tk::Rect Shifted(tk::Rect r, tk::Point origin) {
  r.left -= origin.x;
  r.top -= origin.y;
  return r;
}

}  // namespace

void ComposeDesktop(tk::Application& app, SdlBackend& backend, SDL_Surface* target, tk::Point origin) {
  SurfaceCanvas canvas(target, backend.Text());
  canvas.SetClip({0, 0, target->w, target->h});
  canvas.FillRect({0, 0, target->w, target->h}, {0, 128, 128});
  for (tk::Screen* s : app.StackingOrder())
    PlaceWindow(target, canvas, backend, Shifted(s->Bounds(), origin), s->Border(), s->Caption(), s->Active(),
                [&](SDL_Surface* content) { RenderScreen(*s, content, backend); });
  for (const tk::MessageBox& box : app.Boxes()) {
    const bool startup = box.kind == tk::MessageBox::Kind::StartupFailure;
    PlaceWindow(target, canvas, backend, Shifted(box.bounds, origin), tk::BorderKind::Dialog,
                startup ? "Application Error" : box.title, true,
                [&](SDL_Surface* content) { RenderBox(box, content, backend); });
  }
}

}  // namespace platform
