// A file mapped read-only into memory. Its pages come straight from the file
// cache, several at a time, where reading it would first fill a fresh buffer
// page by page.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class MappedFile {
 public:
  // An empty mapping when the file cannot be opened or is empty.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool Opened() const { return opened_; }
  const unsigned char* Data() const { return static_cast<const unsigned char*>(data_); }
  std::size_t Size() const { return size_; }

 private:
  bool opened_ = false;
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace platform
