#include "platform/desktop_shot.h"

#include "platform/sdl_picture.h"
#include "platform/surface_canvas.h"
#include "toolkit/frame.h"

namespace platform {

SDL_Surface* CreateFrameBuffer(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kPixelFormat);
  // Opaque: copied where it goes, never blended (a format with alpha would be).
  if (s != nullptr) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return s;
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

// The part `r` of `target` as a surface of its own that shares its pixels,
// where `r` lies wholly inside it; else null.
SDL_Surface* PartOf(SDL_Surface* target, const tk::Rect& r) {
  if (r.Empty() || r.left < 0 || r.top < 0 || r.Right() > target->w || r.Bottom() > target->h) return nullptr;
  Uint8* first = static_cast<Uint8*>(target->pixels) + r.top * target->pitch + r.left * target->format->BytesPerPixel;
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(first, r.width, r.height, target->format->BitsPerPixel,
                                                         target->pitch, target->format->format);
  if (part != nullptr) SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
  return part;
}

// A window or box at `at` (target coordinates): its frame drawn around it,
// its content painted in place (apart and copied inside where the window
// does not lie wholly on the target).
template <typename PaintContent>
void PlaceWindow(SDL_Surface* target, SurfaceCanvas& canvas, SdlBackend& backend, const tk::Rect& at,
                 tk::BorderKind border, const std::string& title, bool active, PaintContent&& paint) {
  tk::PaintFrame(canvas, backend, at, border, title, active);
  if (SDL_Surface* part = PartOf(target, at)) {
    paint(part);
    SDL_FreeSurface(part);
    return;
  }
  SDL_Surface* content = CreateFrameBuffer(at.width, at.height);
  if (content == nullptr) {
    canvas.SetClip(at);
    canvas.FillRect(at, tk::Color::ButtonFace());
    return;
  }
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
  // The desktop's colour goes only where the largest window does not: every
  // window paints all of its place, frame and client area (in a flight, one
  // window covers the whole picture, filled again at every frame otherwise).
  tk::Rect largest;
  for (tk::Screen* s : app.StackingOrder()) {
    const tk::Rect outer = tk::FrameOuter(Shifted(s->Bounds(), origin), s->Border());
    if (outer.width * outer.height > largest.width * largest.height) largest = outer;
  }
  tk::FillAround(canvas, {0, 0, target->w, target->h}, largest, {0, 128, 128});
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
