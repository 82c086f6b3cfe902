// Starts and stops the parts of SDL the game uses. Headless runs start no
// video and no audio device; a machine without sound runs silent.
#pragma once

namespace platform {

enum class Mode { Windows, Headless };

class SdlSystem {
 public:
  // SDL's timer and the fonts; the window system waits for StartVideo and
  // the sound device for StartAudio.
  explicit SdlSystem(Mode mode);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  // Connects to the window system and the gamepads (Windows mode).
  void StartVideo();
  // Opens the sound device (Windows mode); without one the game runs silent.
  // Sound clips opened before play from then on.
  void StartAudio();

  Mode GetMode() const { return mode_; }
  // Whether sound clips play through the sound device once it is open.
  bool Audible() const { return mode_ == Mode::Windows; }

 private:
  Mode mode_;
};

}  // namespace platform
