// The backend of the game in a web page: the player's own files (the record)
// live in the browser's storage, the folder kPlayerFolder, which the page
// keeps in IndexedDB; each file written there is stored for good at once.
#pragma once

#include <string>
#include <string_view>

#include "platform/sdl_backend.h"

namespace platform {

inline constexpr const char* kPlayerFolder = "/save";

class PageBackend : public SdlBackend {
 public:
  using SdlBackend::SdlBackend;

  // The page reads the player's files from IndexedDB while the game starts
  // and puts them in kPlayerFolder a moment later, often after the first
  // frame: until then nothing may read or write them.
  static bool PlayerFilesIn();

  int ReadFileStart(const std::string& path, std::size_t limit, std::string& out) override;
  int ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) override;
};

}  // namespace platform
