// The page's files live in the browser's memory, outside the game's: a
// mapping would be a fresh buffer cleared and then copied into. Reading the
// file into a buffer copies it once.
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

MappedFile::MappedFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  opened_ = true;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    const auto size = static_cast<std::size_t>(st.st_size);
    void* data = std::malloc(size);
    std::size_t got = 0;
    while (data != nullptr && got < size) {
      const ssize_t n = read(fd, static_cast<char*>(data) + got, size - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == size) {
      data_ = data, size_ = size;
    } else {
      std::free(data);
      opened_ = false;
    }
  }
  close(fd);
}

MappedFile::~MappedFile() { std::free(data_); }

}  // namespace platform
