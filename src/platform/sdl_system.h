// Starts and stops the parts of SDL the game uses. Headless runs start no
// video and no audio device; a machine without sound runs silent.
#pragma once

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

  // Connects to the window system (Windows mode).
  void StartVideo();

  Mode GetMode() const { return mode_; }
  bool AudioAvailable() const { return audio_; }

 private:
  Mode mode_;
  bool audio_ = false;
};

}  // namespace platform
