// Opens the input as a sound player's file, the way the game opens its
// players at start: once through the mixer of a (dummy) sound device, once
// silent as the headless game does. Either way the clip opens with a length
// the players can count on, or it is refused with a reason.
#include <SDL.h>

#include <cstdint>

#include "fuzz_support.h"
#include "platform/mixer.h"
#include "platform/wave_file.h"

namespace {

platform::SdlBackend& Mixer() {
  static platform::SdlBackend* backend = [] {
    fuzz_support::Game();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!platform::OpenSoundDevice()) std::abort();
    return new platform::SdlBackend(true);
  }();
  return *backend;
}

void Open(platform::SdlBackend& backend, const std::string& path) {
  std::string error;
  auto clip = backend.OpenSound(path, error);
  if (clip == nullptr) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return;
  }
  if (clip->DurationMs() < 0 || clip->DurationMs() > platform::kMaxSoundSeconds * 1000 + 1000) __builtin_trap();
  clip->Play(0);
  clip->Play(clip->DurationMs() / 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& mixer = Mixer();
  static const std::string path = fuzz_support::ScratchFolder() + "/sound.wav";
  fuzz_support::WriteFile(path, data, size);
  Open(mixer, path);
  Open(fuzz_support::Game().backend, path);
  return 0;
}
