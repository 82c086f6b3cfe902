/*
 * Wraps a C stream that Create opens and the destructor closes, so file_ is never null.
 */
#include "platform/line_file.h"

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace platform {

std::unique_ptr<LineFile> LineFile::Create(const std::string& path, std::string& error) {
  std::FILE* file = OpenStream(path, "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<LineFile>(new LineFile(file));
}

LineFile::~LineFile() { std::fclose(file_); }

bool LineFile::Write(const std::string& line) {
  // The flush empties the C library's buffer on every line; without it a crash could lose lines.
  return std::fputs(line.c_str(), file_) >= 0 && std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
}

}  // namespace platform
