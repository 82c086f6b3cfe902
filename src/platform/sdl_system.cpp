#include "platform/sdl_system.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/gamepad_input.h"
#include "platform/mixer.h"

namespace platform {

SdlSystem::SdlSystem(Mode mode) : mode_(mode) {
  // The screens are painted in software: their window surfaces go straight
  // to the window system. SDL would otherwise put an OpenGL renderer behind
  // each surface, which costs a GL start-up (half a second on a machine
  // without a GPU), tens of megabytes and a texture upload per frame. The
  // environment variable SDL_FRAMEBUFFER_ACCELERATION still overrides this.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Only the main window's close ends the game, not the last window's.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_TIMER) != 0) throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

void SdlSystem::StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  StartGamepads();
}

void SdlSystem::StartAudio() {
  if (mode_ != Mode::Windows || OpenMixer() != nullptr) return;
  // Players without sound must still be able to play.
  if (!OpenSoundDevice()) std::fprintf(stderr, "tarnu: no audio device (%s); the game runs silent\n", SDL_GetError());
}

SdlSystem::~SdlSystem() {
  CloseSoundDevice();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace platform
