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

// The pixel format of every frame buffer and picture.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_XRGB8888;

}  // namespace platform
