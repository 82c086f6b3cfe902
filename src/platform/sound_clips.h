// Sound clips: through SDL2_mixer when there is a device, silent otherwise.
// Both know the clip's length, so the players decide alike.
#pragma once

#include <memory>
#include <string>

#include "toolkit/backend.h"

namespace platform {

// Opens a WAV file for a player; null with the reason on failure.
std::unique_ptr<tk::SoundClip> OpenMixerClip(const std::string& path, std::string& error);
std::unique_ptr<tk::SoundClip> OpenSilentClip(const std::string& path, std::string& error);

}  // namespace platform
