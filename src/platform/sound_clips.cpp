#include "platform/sound_clips.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <sys/stat.h>

namespace platform {

namespace {

std::int64_t LengthMs(Uint32 bytes, int frequency, Uint16 format, int channels) {
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  if (frameBytes <= 0 || frequency <= 0) return 0;
  return static_cast<std::int64_t>(bytes) / frameBytes * 1000 / frequency;
}

bool IsRegularFile(const std::string& path, std::string& error) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "Cannot open sound file " + path;
    return false;
  }
  return true;
}

class MixerClip : public tk::SoundClip {
 public:
  MixerClip(Mix_Chunk* chunk, int channel, std::int64_t duration) : chunk_(chunk), channel_(channel), duration_(duration) {}
  ~MixerClip() override {
    Mix_HaltChannel(channel_);
    if (part_) Mix_FreeChunk(part_);
    Mix_FreeChunk(chunk_);
  }
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;
  std::int64_t DurationMs() const override { return duration_; }
  void Play(std::int64_t fromMs) override {
    Mix_HaltChannel(channel_);
    if (part_) Mix_FreeChunk(part_), part_ = nullptr;
    if (fromMs <= 0) {
      Mix_PlayChannel(channel_, chunk_, 0);
      return;
    }
    // Resume part-way: a chunk that points into the same samples.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const Uint32 frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    Uint32 offset = static_cast<Uint32>(fromMs * freq / 1000) * frame;
    if (offset >= chunk_->alen) return;
    part_ = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
    if (part_) Mix_PlayChannel(channel_, part_, 0);
  }

 private:
  Mix_Chunk* chunk_;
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
  static int nextChannel = 0;
  if (!IsRegularFile(path, error)) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    error = "Cannot open sound file " + path + ": " + Mix_GetError();
    return nullptr;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  if (nextChannel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(nextChannel + 8);
  return std::make_unique<MixerClip>(chunk, nextChannel++, LengthMs(chunk->alen, freq, format, channels));
}

std::unique_ptr<tk::SoundClip> OpenSilentClip(const std::string& path, std::string& error) {
  if (!IsRegularFile(path, error)) return nullptr;
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) {
    error = "Cannot open sound file " + path + ": " + SDL_GetError();
    return nullptr;
  }
  SDL_FreeWAV(buffer);
  return std::make_unique<SilentClip>(LengthMs(length, spec.freq, spec.format, spec.channels));
}

}  // namespace platform
