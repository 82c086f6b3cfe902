/*
 * Fills, pictures and text are painted into an SDL surface in memory. Shapes are broken into
 * one-row fills, and SDL cuts every fill and blit off at the target's clip rectangle, which
 * SetClip keeps inside the canvas's limit. Rendered text sits in a cache the canvas only borrows,
 * so it outlives the canvas.
 */
#include "platform/surface_canvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl_picture.h"

namespace platform {

namespace {
SDL_Rect ToSdl(const tk::Rect& r) { return {r.left, r.top, r.width, r.height}; }
}  // namespace

TextCache::~TextCache() {
  for (auto& [k, s] : cache_) SDL_FreeSurface(s);
}

// The cache owns the surface returned: use it at once and don't free it, since a later call may
// empty the cache.
SDL_Surface* TextCache::Render(std::string_view utf8, const tk::Font& font, tk::Color c) {
  Key key{std::string(utf8), font.family, font.pixels, font.bold, c.ToBGR()};
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  // Checked before inserting, so the cache reaches 2049 runs; the next new one frees them all and
  // starts again.
  if (cache_.size() > 2048) {
    for (auto& [k, s] : cache_) SDL_FreeSurface(s);
    cache_.clear();
  }
  // A string_view need not end in a null, which SDL_ttf relies on.
  const std::string text(utf8);
  SDL_Surface* s = TTF_RenderUTF8_Blended(fonts_.Get(font), text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
  if (s != nullptr && s->format->format != kTextFormat) {
    // Once, when cached: then every drawing of it is the plain blend.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, kTextFormat, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  cache_[key] = s;  // null for an empty run: nothing to draw
  return s;
}

Uint32 SurfaceCanvas::Map(tk::Color c) const { return SDL_MapRGB(target_->format, c.r, c.g, c.b); }

void SurfaceCanvas::SetClip(const tk::Rect& clip) {
  clip_ = clip.Intersect(limit_);
  const SDL_Rect r = ToSdl(clip_);
  SDL_SetClipRect(target_, &r);
}

void SurfaceCanvas::FillRect(const tk::Rect& r, tk::Color c) {
  if (r.Empty()) return;
  const SDL_Rect sr = ToSdl(r);
  SDL_FillRect(target_, &sr, Map(c));
}

void SurfaceCanvas::Span(int y, int x0, int x1, Uint32 pixel) {
  if (x1 <= x0) return;
  const SDL_Rect r{x0, y, x1 - x0, 1};
  SDL_FillRect(target_, &r, pixel);
}

void SurfaceCanvas::FillEllipse(const tk::Rect& b, tk::Color c) {
  if (b.Empty()) return;
  const Uint32 pixel = Map(c);
  const double rx = b.width / 2.0;
  const double ry = b.height / 2.0;
  const double cx = b.left + rx;
  for (int row = 0; row < b.height; ++row) {
    // Each row is measured at its middle. A 4 by 4 box has dy -0.75 in row 0, so half is about
    // 1.32 and the span runs from 1 to 3; the rows are 2, 4, 4 and 2 pixels wide.
    const double dy = (row + 0.5 - ry) / ry;
    const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    Span(b.top + row, static_cast<int>(std::lround(cx - half)), static_cast<int>(std::lround(cx + half)), pixel);
  }
}

void SurfaceCanvas::FillRoundRect(const tk::Rect& b, int radius, tk::Color c) {
  if (b.Empty()) return;
  const Uint32 pixel = Map(c);
  // Capped at half the shorter side, so opposite corners never overlap.
  const int r = std::max(0, std::min({radius, b.width / 2, b.height / 2}));
  for (int row = 0; row < b.height; ++row) {
    int inset = 0;
    const int fromEdge = std::min(row, b.height - 1 - row);
    if (fromEdge < r) {
      const double dy = r - fromEdge - 0.5;
      // With r = 4 the insets from the edge inwards are 2, 1, 0 and 0.
      inset = static_cast<int>(std::lround(r - std::sqrt(std::max(0.0, double(r) * r - dy * dy))));
    }
    Span(b.top + row, b.left + inset, b.Right() - inset, pixel);
  }
}

void SurfaceCanvas::DrawPicture(const tk::Picture& p, const tk::Rect& dst) {
  if (dst.Empty()) return;
  // The cast is unchecked: p must be a SurfacePicture.
  SDL_Surface* src = static_cast<const SurfacePicture&>(p).Surface();
  SDL_Rect d = ToSdl(dst);
  if (dst.width == src->w && dst.height == src->h)
    SDL_BlitSurface(src, nullptr, target_, &d);
  else
    SDL_BlitScaled(src, nullptr, target_, &d);
}

void SurfaceCanvas::DrawText(int x, int y, std::string_view utf8, const tk::Font& font, tk::Color c) {
  if (utf8.empty()) return;
  SDL_Surface* s = text_.Render(utf8, font, c);
  if (s == nullptr) return;
  // SDL writes the clipped rectangle back into d, so it can't be const.
  SDL_Rect d{x, y, s->w, s->h};
  SDL_BlitSurface(s, nullptr, target_, &d);
}

tk::Color SurfaceCanvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_->w || y >= target_->h) return {};
  const auto* row = static_cast<const Uint8*>(target_->pixels) + y * target_->pitch;
  Uint32 v = 0;
  // Assumes a target of 4 bytes a pixel; the clip plays no part in reading.
  std::memcpy(&v, row + x * 4, 4);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(v, target_->format, &r, &g, &b);
  return {r, g, b};
}

}  // namespace platform
