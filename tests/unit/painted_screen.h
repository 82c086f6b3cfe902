// A screen painted into a frame buffer of its own size, for pixel probes,
// and small BMP files written on the spot.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "platform/desktop_shot.h"
#include "platform/sdl_backend.h"
#include "platform/surface_canvas.h"
#include "scratch_folder.h"
#include "toolkit/screen.h"

namespace testing_support {

// The plain colours the painting tests probe for; kGround is their screens'
// background.
namespace colours {
inline constexpr tk::Color kGround{0, 128, 0};
inline constexpr tk::Color kBlack{0, 0, 0};
inline constexpr tk::Color kWhite{255, 255, 255};
inline constexpr tk::Color kGrey{128, 128, 128};
inline constexpr tk::Color kRed{255, 0, 0};
inline constexpr tk::Color kBlue{0, 0, 255};
inline constexpr tk::Color kYellow{255, 255, 0};
}  // namespace colours

class PaintedScreen {
 public:
  PaintedScreen(tk::Screen& screen, platform::SdlBackend& backend)
      : surface_(platform::CreateFrameBuffer(screen.Bounds().width, screen.Bounds().height)),
        canvas_(surface_, backend.Text()) {
    screen.Paint(canvas_);
  }
  ~PaintedScreen() { SDL_FreeSurface(surface_); }
  PaintedScreen(const PaintedScreen&) = delete;
  PaintedScreen& operator=(const PaintedScreen&) = delete;

  tk::Color At(int x, int y) const { return canvas_.PixelAt(x, y); }

 private:
  SDL_Surface* surface_;
  platform::SurfaceCanvas canvas_;
};

// A 24-bit BMP of width x height: the left half `left`, the right half `right`.
inline std::filesystem::path WriteHalvesBmp(const std::string& name, int width, int height, tk::Color left,
                                            tk::Color right) {
  const auto path = testing_support::ProgramScratch().Path() / name;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24);
  const SDL_Rect l{0, 0, width / 2, height};
  const SDL_Rect r{width / 2, 0, width - width / 2, height};
  SDL_FillRect(s, &l, SDL_MapRGB(s->format, left.r, left.g, left.b));
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, right.r, right.g, right.b));
  SDL_SaveBMP(s, path.c_str());
  SDL_FreeSurface(s);
  return path;
}

}  // namespace testing_support

namespace tk {
// Colours print readably in failed expectations.
inline void PrintTo(const Color& c, std::ostream* os) { *os << c.Hex(); }
}  // namespace tk
