// tarnu-icon-png OUT.png [SIZE [maskable]]: writes the program icon, the one
// stored inside the game for its window, as a PNG file: for the desktop's
// icon theme at its own size, or SIZE pixels square for the web page (its
// pixels as whole blocks, so it stays as sharp as the window's). A maskable
// icon keeps the picture inside the middle circle a launcher may cut it to,
// on the icon's own black. Both come from the same bytes, so the menu entry,
// the page and the window always agree.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/stored_pictures.h"

namespace {

// The icon scaled by the largest whole factor that fits `size` (for a
// maskable icon: its inner half), centred on black.
SDL_Surface* Scaled(SDL_Surface* icon, int size, bool maskable) {
  const int room = maskable ? size / 2 : size;
  const int factor = room / icon->w;
  if (factor < 1 || icon->w != icon->h) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGB888);
  if (out == nullptr) return nullptr;
  SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
  const int side = icon->w * factor;
  SDL_Rect to{(size - side) / 2, (size - side) / 2, side, side};
  if (SDL_BlitScaled(icon, nullptr, out, &to) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const bool maskable = argc == 4 && std::strcmp(argv[3], "maskable") == 0;
  const int size = argc >= 3 ? std::atoi(argv[2]) : 0;
  if (argc < 2 || argc > 4 || (argc >= 3 && size <= 0) || (argc == 4 && !maskable)) {
    std::fprintf(stderr, "usage: tarnu-icon-png OUT.png [SIZE [maskable]]\n");
    return 2;
  }
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "tarnu-icon-png: SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  const tarnu::StoredPicture icon = tarnu::ProgramIcon();
  SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(icon.data, static_cast<int>(icon.size)), 1);
  int status = 0;
  if (surface == nullptr) {
    std::fprintf(stderr, "tarnu-icon-png: the stored icon does not load: %s\n", SDL_GetError());
    status = 1;
  } else if (size > 0) {
    SDL_Surface* scaled = Scaled(surface, size, maskable);
    if (scaled == nullptr) {
      std::fprintf(stderr, "tarnu-icon-png: the %dx%d icon does not fit %d pixels%s\n", surface->w, surface->h, size,
                   maskable ? " as a maskable icon" : "");
      status = 1;
    } else {
      SDL_FreeSurface(surface);
      surface = scaled;
    }
  }
  if (status == 0 && IMG_SavePNG(surface, argv[1]) != 0) {
    std::fprintf(stderr, "tarnu-icon-png: %s: %s\n", argv[1], IMG_GetError());
    status = 1;
  }
  SDL_FreeSurface(surface);
  SDL_Quit();
  return status;
}
