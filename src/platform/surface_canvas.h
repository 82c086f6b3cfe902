// Painting into an SDL surface: the frame buffer of one window.
#pragma once

#include <SDL.h>

#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/font_library.h"
#include "toolkit/backend.h"

namespace platform {

// Rendered text runs, kept so that repainting a still caption costs a blit.
class TextCache {
 public:
  explicit TextCache(FontLibrary& fonts) : fonts_(fonts) {}
  ~TextCache();
  // A copy would hold the same raw surface pointers as the original, and std::map frees none of
  // them itself, so each surface must stay with one cache.
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  SDL_Surface* Render(std::string_view utf8, const tk::Font& font, tk::Color c);

 private:
  using Key = std::tuple<std::string, std::string, int, bool, std::uint32_t>;
  // Held by reference, so the font library must outlive the cache.
  FontLibrary& fonts_;
  std::map<Key, SDL_Surface*> cache_;
};

// Larger than any surface: all of whichever it is given.
inline constexpr tk::Rect kWholeSurface{0, 0, 1 << 20, 1 << 20};

class SurfaceCanvas : public tk::Canvas {
 public:
  // Painting reaches only `limit` of the target, whatever clip is set
  // (the part of a picture being painted again); by default all of it.
  SurfaceCanvas(SDL_Surface* target, TextCache& text, tk::Rect limit = kWholeSurface)
      : target_(target), text_(text), limit_(limit.Intersect({0, 0, target->w, target->h})) {
    SetClip(limit_);
  }

  tk::Size Extent() const override { return {target_->w, target_->h}; }
  void SetClip(const tk::Rect& clip) override;
  tk::Rect Clip() const override { return clip_; }
  void FillRect(const tk::Rect& r, tk::Color c) override;
  void FillEllipse(const tk::Rect& bounds, tk::Color c) override;
  void FillRoundRect(const tk::Rect& bounds, int radius, tk::Color c) override;
  void DrawPicture(const tk::Picture& p, const tk::Rect& dst) override;
  void DrawText(int x, int y, std::string_view utf8, const tk::Font& font, tk::Color c) override;
  tk::Color PixelAt(int x, int y) const override;

 private:
  void Span(int y, int x0, int x1, Uint32 pixel);
  Uint32 Map(tk::Color c) const;

  SDL_Surface* target_;
  TextCache& text_;
  tk::Rect limit_;
  tk::Rect clip_;
};

}  // namespace platform
