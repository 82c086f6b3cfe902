// The fonts of the layouts, located with fontconfig and opened with SDL_ttf.
// "MS Sans Serif", "Verdana" and "MS Serif" map to installed equivalents.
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

  // The open font for a layout font; never null (throws when no font at all).
  TTF_Font* Get(const tk::Font& font);
  // The installed family that stands in for a layout family.
  static std::string SubstituteFamily(const std::string& layoutFamily);

 private:
  std::string LocateFile(const std::string& family, bool bold);

  // Each font file mapped into memory once and shared by all its sizes:
  // glyphs are read from memory instead of a seek and a read of the file each.
  std::map<std::string, std::unique_ptr<MappedFile>> mapped_;
  std::map<std::tuple<std::string, bool, int>, TTF_Font*> open_;
  std::map<std::pair<std::string, bool>, std::string> files_;
};

}  // namespace platform
