#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace platform {

namespace {

std::filesystem::path FromUtf8(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

}  // namespace

bool SameFileOrInside(const std::string& path, const std::string& own) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The links and ".." resolved as far as the path exists; the rest as written.
  const fs::path place = fs::weakly_canonical(fs::absolute(FromUtf8(own), error), error);
  if (error) return false;
  fs::path at = fs::weakly_canonical(fs::absolute(FromUtf8(path), error), error);
  if (error) return false;
  for (; !at.empty(); at = at.parent_path()) {
    // Another name of the same file (a hard link, a case-blind system's spelling) counts too.
    if (at == place || fs::equivalent(at, place, error)) return true;
    if (at == at.parent_path()) break;
  }
  return false;
}

}  // namespace platform
