#include "platform/font_library.h"

#include <fontconfig/fontconfig.h>

#include <climits>
#include <stdexcept>

namespace platform {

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
  TTF_Font* f = mapped->Data() != nullptr && mapped->Size() < INT_MAX
                    ? TTF_OpenFontRW(SDL_RWFromConstMem(mapped->Data(), static_cast<int>(mapped->Size())), 1, px)
                    : TTF_OpenFont(file.c_str(), px);
  if (f == nullptr) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
  TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  open_[key] = f;
  return f;
}

}  // namespace platform
