// The fonts of the layouts, opened with SDL_ttf from the font files shipped in
// the game's own fonts/ folder. The same files on every platform give every
// caption the same size everywhere: no system font is ever looked up.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/mapped_file.h"
#include "toolkit/geometry.h"

namespace platform {

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The open font for a layout font; never null (throws tk::StartupError
  // when its file cannot be opened).
  TTF_Font* Get(const tk::Font& font);
  // Opens every shipped font file once (throws as Get does).
  void OpenAll();
  // The shipped file, relative to the game's folder ("fonts/NAME.ttf"), that
  // stands in for a layout family; an unknown family gets the screen font's.
  static std::string FileFor(const std::string& layoutFamily, bool bold);

 private:
  // Each font file mapped into memory once and shared by all its sizes:
  // glyphs are read from memory instead of a seek and a read of the file each.
  std::map<std::string, std::unique_ptr<MappedFile>> mapped_;
  std::map<std::tuple<std::string, bool, int>, TTF_Font*> open_;
};

}  // namespace platform
