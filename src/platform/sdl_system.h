// Starts and stops the parts of SDL the game uses. Headless runs start no
// video and no audio device; a machine without sound runs silent.
#pragma once

#include <functional>

namespace platform {

enum class Mode { Windows, Headless };

class SdlSystem {
 public:
  // SDL's timer, the fonts and, in Windows mode, the sound device; the
  // window system waits for StartVideo.
  explicit SdlSystem(Mode mode);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  // Connects to the window system (Windows mode). Connecting is mostly
  // waiting on other processes, so `meanwhile` (building the screens) runs
  // on a helper thread while it does; nothing else of the program runs
  // beside it, and an exception it throws is thrown here once both are done.
  void StartVideo(const std::function<void()>& meanwhile = {});

  Mode GetMode() const { return mode_; }
  bool AudioAvailable() const { return audio_; }

 private:
  Mode mode_;
  bool audio_ = false;
};

// SDL's hint list has no lock, and starting the window system adds to it.
// Code that may run on StartVideo's helper thread and calls SDL functions
// that read hints (decoding a WAV file) waits here until the start is over;
// at any other time this returns at once.
void AwaitVideoStart();

}  // namespace platform
