// A text file written a line at a time, each line handed to the system at
// once: whatever happens to the program next, the file holds every line
// written before.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace platform {

class LineFile {
 public:
  // Creates (or empties) the file; null, with the reason in `error`, when it
  // cannot be written.
  static std::unique_ptr<LineFile> Create(const std::string& path, std::string& error);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // Writes the line and its line break; false when the system refused it.
  bool Write(const std::string& line);

 private:
  explicit LineFile(std::FILE* file) : file_(file) {}
  std::FILE* file_;
};

}  // namespace platform
