// SDL2_mixer, through the few of its functions the game calls, and whether
// the sound device is open. Where the build names the library's file
// (TARNU_MIXER_LIBRARY, Linux), the library is loaded when the device is
// opened, after the first frame, not at exec: with its decoders it brings
// some twenty shared libraries more (MIDI synthesis, JACK, GLib, ...),
// whose loading used to be the largest single cost of a start. Elsewhere it
// is linked as usual.
#pragma once

#include <SDL_mixer.h>

namespace platform {

struct Mixer {
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
  void (*CloseAudio)();
  int (*AllocateChannels)(int count);
  int (*QuerySpec)(int* frequency, Uint16* format, int* channels);
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource);
  Mix_Chunk* (*QuickLoad_RAW)(Uint8* memory, Uint32 length);
  void (*FreeChunk)(Mix_Chunk* chunk);
  int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
  int (*HaltChannel)(int channel);
};

// Loads the library if need be and opens the sound device (CD quality, 16
// channels); false, with the reason in SDL_GetError(), when either fails.
bool OpenSoundDevice();
void CloseSoundDevice();
// The mixer while the sound device is open, otherwise null: clips made
// before it opens, or on a machine without sound, play silently.
const Mixer* OpenMixer();
// The mixer once OpenMixer() has given it, even after the device closed
// (what was made with it is freed with it).
const Mixer& LoadedMixer();

}  // namespace platform
