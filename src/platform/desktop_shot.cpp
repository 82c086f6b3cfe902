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

void RenderScreen(tk::Screen& screen, SDL_Surface* target, SdlBackend& backend, const tk::Rect& limit) {
  SurfaceCanvas canvas(target, backend.Text(), limit);
  screen.Paint(canvas);
}

void RenderBox(const tk::MessageBox& box, SDL_Surface* target, SdlBackend& backend, const tk::Rect& limit) {
  SurfaceCanvas canvas(target, backend.Text(), limit);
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
// does not lie wholly on the target); only within `limit` of the target.
template <typename PaintContent>
void PlaceWindow(SDL_Surface* target, SurfaceCanvas& canvas, SdlBackend& backend, const tk::Rect& limit,
                 const tk::Rect& at, tk::BorderKind border, const std::string& title, bool active,
                 PaintContent&& paint) {
  if (tk::FrameOuter(at, border).Intersect(limit).Empty()) return;
  tk::PaintFrame(canvas, backend, at, border, title, active);
  const tk::Rect inside = limit.Intersect(at).Offset(-at.left, -at.top);  // in the content's coordinates
  if (inside.Empty()) return;
  if (SDL_Surface* part = PartOf(target, at)) {
    paint(part, inside);
    SDL_FreeSurface(part);
    return;
  }
  SDL_Surface* content = CreateFrameBuffer(at.width, at.height);
  if (content == nullptr) {
    canvas.SetClip(at);
    canvas.FillRect(at, tk::Color::ButtonFace());
    return;
  }
  paint(content, inside);
  SDL_Rect from{inside.left, inside.top, inside.width, inside.height};
  SDL_Rect d{at.left + inside.left, at.top + inside.top, inside.width, inside.height};
  SDL_SetClipRect(target, nullptr);
  SDL_BlitSurface(content, &from, target, &d);
  SDL_FreeSurface(content);
}

tk::Rect Shifted(tk::Rect r, tk::Point origin) {
  r.left -= origin.x;
  r.top -= origin.y;
  return r;
}

}  // namespace

void ComposeDesktop(tk::Application& app, SdlBackend& backend, SDL_Surface* target, tk::Point origin,
                    const tk::Rect& part) {
  const tk::Rect limit = part.Intersect({0, 0, target->w, target->h});
  SurfaceCanvas canvas(target, backend.Text(), limit);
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
    PlaceWindow(target, canvas, backend, limit, Shifted(s->Bounds(), origin), s->Border(), s->Caption(), s->Active(),
                [&](SDL_Surface* content, const tk::Rect& inside) { RenderScreen(*s, content, backend, inside); });
  for (const tk::MessageBox& box : app.Boxes()) {
    const bool startup = box.kind == tk::MessageBox::Kind::StartupFailure;
    PlaceWindow(target, canvas, backend, limit, Shifted(box.bounds, origin), tk::BorderKind::Dialog,
                startup ? "Application Error" : box.title, true,
                [&](SDL_Surface* content, const tk::Rect& inside) { RenderBox(box, content, backend, inside); });
  }
}

}  // namespace platform
