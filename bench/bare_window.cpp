// The yardstick of the start-up benchmark: a bare SDL2 program that opens one
// window of the main menu's size and place, presents one frame the way the
// game does (the window's own surface, without an OpenGL renderer behind
// it), writes the moment it did so on stderr (CLOCK_MONOTONIC, as the game
// does with TARNU_EXIT_AFTER_FIRST_FRAME=1) and the processor time it had
// used by then, and ends.
#include <SDL.h>
#include <time.h>

#include <cstdio>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Tarnu", 200, 112, 632, 449, SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (surface == nullptr) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 192, 192, 192));
  SDL_UpdateWindowSurface(window);
  timespec now{}, used{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  std::fprintf(stderr, "bare_window: first frame at %lld us, processor %.1f ms\n",
               static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000,
               static_cast<double>(used.tv_sec) * 1000.0 + static_cast<double>(used.tv_nsec) / 1e6);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
