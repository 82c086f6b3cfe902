/*
 * Repaints the changed parts of a window's picture and pushes only those to the desktop. Both
 * outer entry points end in the first PaintWindow, which clips each part, paints it and collects
 * its screen rectangle for one update at the end.
 */
#include "platform/window_paint.h"

#include <utility>

#include "platform/desktop_shot.h"
#include "platform/surface_canvas.h"

namespace platform {

void PaintWindow(SDL_Window* window, SDL_Surface*& frame, int scale, const std::vector<tk::Rect>& parts,
                 const std::function<void(SDL_Surface*, const tk::Rect&)>& paint) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  // Rounded up so a partly visible last game pixel is painted too: 101 screen pixels at factor 2
  // give 51.
  const tk::Rect all{0, 0, (surface->w + scale - 1) / scale, (surface->h + scale - 1) / scale};
  const tk::Rect onScreen{0, 0, surface->w, surface->h};
  bool whole = false;
  if (scale != 1) {
    // The exchange nulls the caller's pointer, so a failed creation below leaves null, not a freed
    // surface.
    if (frame && (frame->w != all.width || frame->h != all.height)) SDL_FreeSurface(std::exchange(frame, nullptr));
    if (frame == nullptr) {
      frame = CreateFrameBuffer(all.width, all.height);
      whole = true;
    }
    if (frame == nullptr) return;
  }
  const std::vector<tk::Rect> allOfIt{all};
  std::vector<SDL_Rect> shown;
  for (const tk::Rect& p : whole ? allOfIt : parts) {
    const tk::Rect part = p.Intersect(all);
    if (part.Empty()) continue;
    paint(scale == 1 ? surface : frame, part);
    SDL_Rect scaled{part.left * scale, part.top * scale, part.width * scale, part.height * scale};
    if (scale != 1) {
      SDL_Rect from{part.left, part.top, part.width, part.height};
      // The blit may alter its destination, and scaled is still needed below.
      SDL_Rect to = scaled;
      SDL_BlitScaled(frame, &from, surface, &to);
    }
    // Undoes the rounding up: 51 game pixels at factor 2 reach 102, cut back to 101.
    const tk::Rect visible = tk::Rect{scaled.x, scaled.y, scaled.w, scaled.h}.Intersect(onScreen);
    shown.push_back({visible.left, visible.top, visible.width, visible.height});
  }
  if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
}

void PaintWindow(SDL_Window* window, SDL_Surface*& frame, int scale, const std::function<void(SDL_Surface*)>& paint) {
  PaintWindow(window, frame, scale, {kWholeSurface}, [&](SDL_Surface* target, const tk::Rect&) { paint(target); });
}

void PaintScreenWindow(SDL_Window* window, SDL_Surface*& frame, int scale, tk::Screen& screen, SdlBackend& backend) {
  PaintWindow(window, frame, scale, screen.Damage(),
              [&](SDL_Surface* target, const tk::Rect& part) { RenderScreen(screen, target, backend, part); });
  // Cleared last, since the damage decides what is painted.
  screen.ClearDirty();
}

}  // namespace platform
