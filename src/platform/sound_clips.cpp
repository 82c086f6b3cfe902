#include "platform/sound_clips.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/wave_file.h"

namespace platform {

namespace {

std::int64_t LengthMs(Uint32 bytes, int frequency, Uint16 format, int channels) {
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frameBytes <= 0 || frequency <= 0) return 0;
  return static_cast<std::int64_t>(bytes) / frameBytes * 1000 / frequency;
}

// The whole file, when it is a regular file of a sound's size and its chunks
// are whole; otherwise false with the reason.
bool ReadWave(const std::string& path, std::string& bytes, std::string& error) {
  const std::optional<std::uint64_t> size = RegularFileSize(path);
  if (!size) {
    error = "Cannot open sound file " + path;
    return false;
  }
  std::string problem;
  if (*size > static_cast<std::uint64_t>(kMaxSoundFileBytes)) {
    problem = "the file is too large";
  } else {
    const bool read =
        ReadFileStart(path, static_cast<std::size_t>(*size), bytes) == tk::kFileDone && bytes.size() == *size;
    problem = read ? WaveProblem(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())
                   : "the file cannot be read";
  }
  if (problem.empty()) return true;
  error = "Cannot open sound file " + path + ": " + problem;
  return false;
}

SDL_RWops* FromMemory(const std::string& bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Decodes the samples once, as the file holds them: a damaged sound is found
// here, when its player opens, and the clip's length comes from it.
bool CheckWave(const std::string& bytes, const std::string& path, std::int64_t& lengthMs,
               std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(FromMemory(bytes), 1, &spec, &buffer, &length) == nullptr) {
    error = "Cannot open sound file " + path + ": " + SDL_GetError();
    return false;
  }
  SDL_FreeWAV(buffer);
  lengthMs = LengthMs(length, spec.freq, spec.format, spec.channels);
  return true;
}

// Each open clip plays on a mixer channel of its own; a closed clip's
// channel goes to the next clip opened, so opening and closing clips again
// and again never grows the mixer. The mixer is given as many channels as
// there are clips when one plays: clips open before the sound device does.
class Channels {
 public:
  int Take() {
    if (!free_.empty()) {
      const int c = free_.back();
      free_.pop_back();
      return c;
    }
    return next_++;
  }
  void Give(int c) { free_.push_back(c); }
  void Allocate(const Mixer& mixer) const {
    if (next_ > mixer.AllocateChannels(-1)) mixer.AllocateChannels(next_ + 8);
  }

 private:
  int next_ = 0;
  std::vector<int> free_;
};
Channels g_channels;

// The samples are converted to the device's format when the clip first
// plays, not when it opens: most clips open at start-up and play later, if
// ever. Until the sound device is open a clip plays silently.
class MixerClip : public tk::SoundClip {
 public:
  MixerClip(std::string file, int channel, std::int64_t duration)
      : file_(std::move(file)), channel_(channel), duration_(duration) {}
  ~MixerClip() override {
    if (chunk_ != nullptr) {  // it has played, so the mixer is loaded
      const Mixer& mixer = LoadedMixer();
      if (OpenMixer() != nullptr) mixer.HaltChannel(channel_);
      if (part_) mixer.FreeChunk(part_);
      mixer.FreeChunk(chunk_);
    }
    g_channels.Give(channel_);
  }
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;
  std::int64_t DurationMs() const override { return duration_; }
  void Play(std::int64_t fromMs) override {
    const Mixer* mixer = OpenMixer();
    if (mixer == nullptr || !Decoded(*mixer)) return;
    g_channels.Allocate(*mixer);
    mixer->HaltChannel(channel_);
    if (part_) mixer->FreeChunk(part_), part_ = nullptr;
    if (fromMs <= 0) {
      mixer->PlayChannelTimed(channel_, chunk_, 0, -1);
      return;
    }
    // Resume part-way: a chunk that points into the same samples.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    mixer->QuerySpec(&freq, &format, &channels);
    const Uint32 frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    Uint32 offset = static_cast<Uint32>(fromMs * freq / 1000) * frame;
    if (offset >= chunk_->alen) return;
    part_ = mixer->QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
    if (part_) mixer->PlayChannelTimed(channel_, part_, 0, -1);
  }

 private:
  bool Decoded(const Mixer& mixer) {
    if (chunk_ == nullptr && !file_.empty()) {
      chunk_ = mixer.LoadWAV_RW(FromMemory(file_), 1);
      if (chunk_ == nullptr) std::fprintf(stderr, "tarnu: a sound cannot be played: %s\n", SDL_GetError());
      file_ = {};
    }
    return chunk_ != nullptr;
  }

  std::string file_;  // until the first play
  Mix_Chunk* chunk_ = nullptr;
  Mix_Chunk* part_ = nullptr;
  int channel_;
  std::int64_t duration_;
};

class SilentClip : public tk::SoundClip {
 public:
  explicit SilentClip(std::int64_t duration) : duration_(duration) {}
  std::int64_t DurationMs() const override { return duration_; }
  void Play(std::int64_t) override {}

 private:
  std::int64_t duration_;
};

}  // namespace

std::unique_ptr<tk::SoundClip> OpenMixerClip(const std::string& path, std::string& error) {
  std::string bytes;
  std::int64_t lengthMs = 0;
  if (!ReadWave(path, bytes, error) || !CheckWave(bytes, path, lengthMs, error)) return nullptr;
  return std::make_unique<MixerClip>(std::move(bytes), g_channels.Take(), lengthMs);
}

std::unique_ptr<tk::SoundClip> OpenSilentClip(const std::string& path, std::string& error) {
  std::string bytes;
  std::int64_t lengthMs = 0;
  if (!ReadWave(path, bytes, error) || !CheckWave(bytes, path, lengthMs, error)) return nullptr;
  return std::make_unique<SilentClip>(lengthMs);
}

}  // namespace platform
