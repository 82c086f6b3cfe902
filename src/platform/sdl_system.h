// Starts and stops the parts of SDL the game uses. Headless runs start no
// video and no audio device; a machine without sound runs silent.
#pragma once

namespace platform {

enum class Mode { Windows, Headless };

class SdlSystem {
 public:
  explicit SdlSystem(Mode mode);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  Mode GetMode() const { return mode_; }
  bool AudioAvailable() const { return audio_; }

 private:
  Mode mode_;
  bool audio_ = false;
};

}  // namespace platform
