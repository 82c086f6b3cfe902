// A picture held in an SDL surface in the frame buffers' pixel format.
#pragma once

#include <SDL.h>

#include "toolkit/backend.h"

namespace platform {

class SurfacePicture : public tk::Picture {
 public:
  explicit SurfacePicture(SDL_Surface* s) : surface_(s) {}
  ~SurfacePicture() override { SDL_FreeSurface(surface_); }
  SurfacePicture(const SurfacePicture&) = delete;
  SurfacePicture& operator=(const SurfacePicture&) = delete;
  int Width() const override { return surface_->w; }
  int Height() const override { return surface_->h; }
  SDL_Surface* Surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
};

// The pixel format of every frame buffer and picture. In the page, the
// canvas's own (red, green, blue, alpha bytes; every pixel opaque): pictures,
// windows and the frame put on the canvas are then copied, never converted.
// Text, blended onto them, is held in the same order with its coverage as
// alpha (SDL_ttf's own order on the desktop).
#ifdef __EMSCRIPTEN__
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr Uint32 kTextFormat = SDL_PIXELFORMAT_ABGR8888;
#else
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_XRGB8888;
constexpr Uint32 kTextFormat = SDL_PIXELFORMAT_ARGB8888;
#endif

}  // namespace platform
