// An invisible sound player bound to one WAV file, opened when its screen is
// created. Its position follows the application clock, so a headless run
// decides exactly as the real one whether a clip is still sounding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/backend.h"

namespace tk {

class Screen;

class SoundPlayer {
 public:
  SoundPlayer(Screen& owner, std::string name, std::string fileName);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& FileName() const { return fileName_; }
  bool AutoRewind() const { return autoRewind_; }
  void SetAutoRewind(bool v) { autoRewind_ = v; }
  // Has no effect on playing.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  bool IsOpen() const { return clip_ != nullptr; }

  // Opens the file; on failure returns false with the reason.
  bool Open(std::string& error);
  // Starts the clip from where it stands (rewinding a finished one when
  // AutoRewind is on); a clip still sounding plays on. Throws when not open.
  void PlayClip();
  bool Sounding() const;

 private:
  std::int64_t Position() const;  // ms from the start of the clip

  Screen& owner_;
  std::string name_;
  std::string fileName_;
  bool autoRewind_ = true;
  bool enabled_ = true;
  std::unique_ptr<SoundClip> clip_;
  bool playing_ = false;
  std::int64_t startedAt_ = 0;   // application time of the last start
  std::int64_t startOffset_ = 0; // clip position at that start
};

}  // namespace tk
