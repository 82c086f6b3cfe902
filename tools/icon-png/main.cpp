// tarnu-icon-png OUT.png: writes the program icon, the one stored inside the
// game for its window, as a PNG file for the desktop's icon theme. Both come
// from the same bytes, so the menu entry and the window always agree.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "shell/stored_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarnu-icon-png OUT.png\n");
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
  } else if (IMG_SavePNG(surface, argv[1]) != 0) {
    std::fprintf(stderr, "tarnu-icon-png: %s: %s\n", argv[1], IMG_GetError());
    status = 1;
  }
  SDL_FreeSurface(surface);
  SDL_Quit();
  return status;
}
