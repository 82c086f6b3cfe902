/*
 * Reaches SDL2_mixer through a table of function pointers, filled either by loading the library at
 * run time or from the linked functions. OpenSoundDevice gets the table, opens the device and sets
 * g_open. OpenMixer hands the table out only while that flag is set; LoadedMixer ignores the flag,
 * so chunks can still be freed after CloseSoundDevice.
 */
#include "platform/mixer.h"

#include <SDL.h>

namespace platform {

namespace {

bool g_open = false;

#ifdef TARNU_MIXER_LIBRARY
template <typename F>
bool Find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

// Loaded once; the library stays until the program ends.
const Mixer* LoadMixer() {
  static Mixer mixer{};
  static bool loaded = false;
  if (loaded) return &mixer;
  void* library = SDL_LoadObject(TARNU_MIXER_LIBRARY);
  if (library == nullptr) return nullptr;
  // The chain stops at the first function not found, so loaded becomes true only with every
  // pointer set. After a failure the library is unloaded and the next call starts over.
  loaded = Find(library, "Mix_OpenAudio", mixer.OpenAudio) && Find(library, "Mix_CloseAudio", mixer.CloseAudio) &&
           Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
           Find(library, "Mix_QuerySpec", mixer.QuerySpec) && Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
           Find(library, "Mix_QuickLoad_RAW", mixer.QuickLoad_RAW) && Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
           Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
           Find(library, "Mix_HaltChannel", mixer.HaltChannel);
  if (!loaded) SDL_UnloadObject(library);
  return loaded ? &mixer : nullptr;
}
#else
const Mixer* LoadMixer() {
  static const Mixer mixer{Mix_OpenAudio,     Mix_CloseAudio, Mix_AllocateChannels, Mix_QuerySpec,  Mix_LoadWAV_RW,
                           Mix_QuickLoad_RAW, Mix_FreeChunk,  Mix_PlayChannelTimed, Mix_HaltChannel};
  return &mixer;
}
#endif

}  // namespace

bool OpenSoundDevice() {
  if (g_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const Mixer* mixer = LoadMixer();
  // 1024 sample frames at 44100 Hz are about 23 ms of sound per buffer.
  if (mixer == nullptr || mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return false;
  mixer->AllocateChannels(16);
  g_open = true;
  return true;
}

void CloseSoundDevice() {
  if (!g_open) return;
  LoadedMixer().CloseAudio();
  g_open = false;
}

const Mixer* OpenMixer() { return g_open ? LoadMixer() : nullptr; }

const Mixer& LoadedMixer() { return *LoadMixer(); }

}  // namespace platform
