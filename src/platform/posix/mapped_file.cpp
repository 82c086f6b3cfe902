/*
 * Maps a whole file read-only for as long as the object lives. An empty file counts as opened but
 * has no data, since mmap refuses a length of zero.
 */
#include "platform/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

MappedFile::MappedFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  opened_ = true;
  struct stat st {};
  if (fstat(fd, &st) == 0 && st.st_size > 0) {
    void* data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) data_ = data, size_ = static_cast<std::size_t>(st.st_size);
    else opened_ = false;
  }
  // The mapping stays valid without the descriptor.
  close(fd);
}

MappedFile::~MappedFile() {
  if (data_ != nullptr) munmap(data_, size_);
}

}  // namespace platform
