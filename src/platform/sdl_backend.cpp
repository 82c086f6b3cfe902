#include "platform/sdl_backend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <climits>

#include "platform/bmp_header.h"
#include "platform/files.h"
#include "platform/mapped_file.h"
#include "platform/sdl_picture.h"
#include "platform/sound_clips.h"
#include "toolkit/error.h"

namespace platform {

namespace {

// The headers are looked at first, so a damaged or oversized picture costs
// no memory before it is refused.
bool HeadersAcceptable(SDL_RWops* rw) {
  unsigned char head[kBmpHeadBytes];
  const Sint64 size = SDL_RWsize(rw);
  const std::size_t got = SDL_RWread(rw, head, 1, sizeof head);
  return size >= 0 && SDL_RWseek(rw, 0, RW_SEEK_SET) == 0 && BmpHeaderAcceptable(head, got, size);
}

std::shared_ptr<tk::Picture> Decode(SDL_RWops* rw) {
  if (rw == nullptr) throw tk::Error("Bitmap image is not valid");
  if (!HeadersAcceptable(rw)) {
    SDL_RWclose(rw);
    throw tk::Error("Bitmap image is not valid");
  }
  SDL_Surface* raw = SDL_LoadBMP_RW(rw, 1);
  if (raw == nullptr) throw tk::Error("Bitmap image is not valid");
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, kPixelFormat, 0);
  SDL_FreeSurface(raw);
  if (s == nullptr) throw tk::Error("Bitmap image is not valid");
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // pictures are drawn opaque
  return std::make_shared<SurfacePicture>(s);
}
// Larger than any picture of the game; a larger file is decoded straight
// from the file, without keeping its bytes.
constexpr std::uint64_t kMaxSharedPictureFile = 4 * 1024 * 1024;

}  // namespace

SdlBackend::SdlBackend(bool audible) : audible_(audible) {}

std::shared_ptr<tk::Picture> SdlBackend::LoadPicture(const std::string& path, const std::string& pathAsNamed) {
  const std::optional<std::uint64_t> size = RegularFileSize(path);
  if (!size) throw tk::Error("Cannot open file " + pathAsNamed);
  if (*size > kMaxSharedPictureFile) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) throw tk::Error("Cannot open file " + pathAsNamed);
    return Decode(rw);
  }
  // The same bytes as a picture on show: that picture, decoded once. The
  // file is mapped, not read: its pages come from the file cache as they are,
  // where reading would first fill fresh memory (the menu's background is
  // 850 kB, and fresh memory is what a start pays most for).
  const MappedFile file(path);
  if (!file.Opened()) throw tk::Error("Cannot open file " + pathAsNamed);
  const PictureCache::Key key = PictureCache::KeyOf(file.Data(), file.Size());
  if (auto shown = pictures_.Find(key)) return shown;
  auto picture = Decode(file.Size() == 0 ? nullptr : SDL_RWFromConstMem(file.Data(), static_cast<int>(file.Size())));
  pictures_.Keep(key, picture);
  return picture;
}

std::shared_ptr<tk::Picture> SdlBackend::PictureFromMemory(const unsigned char* data, std::size_t size) {
  if (size > static_cast<std::size_t>(INT_MAX)) throw tk::Error("Bitmap image is not valid");
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) throw tk::Error("Bitmap image is not valid");
  return Decode(rw);
}

std::unique_ptr<tk::SoundClip> SdlBackend::OpenSound(const std::string& path, std::string& error) {
  return audible_ ? OpenMixerClip(path, error) : OpenSilentClip(path, error);
}

tk::Size SdlBackend::MeasureText(std::string_view utf8, const tk::Font& font) {
  if (utf8.empty()) return {0, LineHeight(font)};
  auto key = std::make_tuple(std::string(utf8), font.family, font.pixels, font.bold);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  if (measured_.size() > 4096) measured_.clear();  // typed text must not grow it without end
  int w = 0, h = 0;
  TTF_SizeUTF8(fonts_.Get(font), std::get<0>(key).c_str(), &w, &h);
  return measured_[std::move(key)] = {w, h};
}

int SdlBackend::LineHeight(const tk::Font& font) { return TTF_FontHeight(fonts_.Get(font)); }

// Read once from the system's converter, or the built-in copy without one.
const UpperHalf& SdlBackend::Windows1252Table() {
  if (!haveWindows1252_) {
    if (!UpperHalfFromIconv(windows1252_)) windows1252_ = BuiltInUpperHalf();
    haveWindows1252_ = true;
  }
  return windows1252_;
}

bool SdlBackend::ToWindows1252(std::string_view utf8, std::string& out) {
  return EncodeWindows1252(Windows1252Table(), utf8, out);
}

std::string SdlBackend::FromWindows1252(std::string_view bytes) { return DecodeWindows1252(Windows1252Table(), bytes); }

int SdlBackend::ReadFileStart(const std::string& path, std::size_t limit, std::string& out) {
  return platform::ReadFileStart(path, limit, out);
}

int SdlBackend::ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) {
  return platform::ReplaceFile(path, tempPath, bytes);
}

}  // namespace platform
