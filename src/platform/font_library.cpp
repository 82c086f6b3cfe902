#include "platform/font_library.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <stdexcept>

namespace platform {

struct FontLibrary::MappedFile {
  void* data = MAP_FAILED;
  std::size_t size = 0;

  explicit MappedFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < INT_MAX) {
      size = static_cast<std::size_t>(st.st_size);
      data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    close(fd);
  }
  ~MappedFile() {
    if (data != MAP_FAILED) munmap(data, size);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
};

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  for (auto& [key, f] : open_) TTF_CloseFont(f);
}

std::string FontLibrary::SubstituteFamily(const std::string& layoutFamily) {
  // Metric-compatible or look-alike families from Debian's free fonts.
  if (layoutFamily == "MS Sans Serif") return "Liberation Sans";
  if (layoutFamily == "Verdana") return "DejaVu Sans";
  if (layoutFamily == "MS Serif") return "Liberation Serif";
  return layoutFamily;
}

std::string FontLibrary::LocateFile(const std::string& family, bool bold) {
  auto key = std::make_pair(family, bold);
  if (auto it = files_.find(key); it != files_.end()) return it->second;
  std::string path;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(SubstituteFamily(family).c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  if (path.empty()) throw std::runtime_error("no font found for " + family);
  files_[key] = path;
  return path;
}

TTF_Font* FontLibrary::Get(const tk::Font& font) {
  const int px = font.pixels > 0 ? font.pixels : 11;
  auto key = std::make_tuple(font.family, font.bold, px);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string file = LocateFile(font.family, font.bold);
  // At 72 dpi SDL_ttf's point size is the em height in pixels, which is
  // what the layouts give.
  auto& mapped = mapped_[file];
  if (!mapped) mapped = std::make_unique<MappedFile>(file);
  TTF_Font* f = mapped->data != MAP_FAILED
                    ? TTF_OpenFontRW(SDL_RWFromConstMem(mapped->data, static_cast<int>(mapped->size)), 1, px)
                    : TTF_OpenFont(file.c_str(), px);
  if (f == nullptr) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
  TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  open_[key] = f;
  return f;
}

}  // namespace platform
