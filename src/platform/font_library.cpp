#include "platform/font_library.h"

#include <array>
#include <climits>

#include "toolkit/error.h"

namespace platform {

namespace {

struct StandIn {
  const char* layoutFamily;
  const char* regular;
  const char* bold;
};

// Free look-alikes of the layouts' families, copied into fonts/ by the build.
// DejaVu Sans Condensed is about as wide as the old 8-point UI font, and its
// word space stays three pixels wide at 11 pixels, so small captions keep
// their spaces; DejaVu Sans has Verdana's wide, open shapes; Liberation
// Serif sets the read-outs as narrow as the old serif did.
constexpr std::array<StandIn, 3> kStandIns{{
    {"MS Sans Serif", "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"},
    {"Verdana", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"MS Serif", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"},
}};

}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
  for (auto& [key, f] : open_) TTF_CloseFont(f);
}

std::string FontLibrary::FileFor(const std::string& layoutFamily, bool bold) {
  const StandIn* chosen = &kStandIns.front();
  for (const StandIn& s : kStandIns)
    if (layoutFamily == s.layoutFamily) chosen = &s;
  return std::string("fonts/") + (bold ? chosen->bold : chosen->regular);
}

void FontLibrary::OpenAll() {
  for (const StandIn& s : kStandIns)
    for (const bool bold : {false, true}) Get({.family = s.layoutFamily, .bold = bold});
}

TTF_Font* FontLibrary::Get(const tk::Font& font) {
  const int px = font.pixels > 0 ? font.pixels : 11;
  auto key = std::make_tuple(font.family, font.bold, px);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string file = FileFor(font.family, font.bold);
  // At 72 dpi SDL_ttf's point size is the em height in pixels, which is
  // what the layouts give.
  auto& mapped = mapped_[file];
  if (!mapped) mapped = std::make_unique<MappedFile>(file);
  TTF_Font* f = mapped->Data() != nullptr && mapped->Size() < INT_MAX
                    ? TTF_OpenFontRW(SDL_RWFromConstMem(mapped->Data(), static_cast<int>(mapped->Size())), 1, px)
                    : TTF_OpenFont(file.c_str(), px);
  if (f == nullptr) throw tk::StartupError("Cannot open font file " + file);
  // The fonts' own hinting snaps stems and the word space to whole pixels, as
  // the bitmap UI fonts drew them; like those, no kerning pulls a capital
  // into the space before it ("TU" after "INTRODUCE").
  TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  TTF_SetFontKerning(f, 0);
  open_[key] = f;
  return f;
}

}  // namespace platform
