// The page's files live in the browser's memory, outside the game's: a
// mapping would be a fresh buffer cleared and then copied into. SDL reads
// the file into a buffer, one copy.
#include "platform/mapped_file.h"

#include <SDL.h>

namespace platform {

MappedFile::MappedFile(const std::string& path) {
  std::size_t size = 0;
  void* data = SDL_LoadFile(path.c_str(), &size);
  if (data == nullptr) return;
  opened_ = true;
  if (size == 0) {
    SDL_free(data);
    return;
  }
  data_ = data;
  size_ = size;
}

MappedFile::~MappedFile() { SDL_free(data_); }

}  // namespace platform
