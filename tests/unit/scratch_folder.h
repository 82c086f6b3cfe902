// A fresh folder in the system's temporary folder ($TMPDIR, else /tmp) for one test, removed with everything in it;
// optionally the working directory while the test runs, with the game's
// asset folders linked in, so tests running side by side never share a
// RECORD.TXT.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace testing_support {

class ScratchFolder {
 public:
  enum class Enter { No, WithAssets };

  explicit ScratchFolder(Enter enter = Enter::No) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnu-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (enter == Enter::WithAssets) {
      const char* runtime = std::getenv("TARNU_RUNTIME_DIR");
      const std::filesystem::path from = runtime != nullptr ? runtime : std::filesystem::current_path();
      for (const char* dir : {"bmp", "viones", "sfx", "fonts"}) std::filesystem::create_directory_symlink(from / dir, path_ / dir);
      previous_ = std::filesystem::current_path();
      std::filesystem::current_path(path_);
    }
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
    // Read-only leftovers must not stop the clean-up.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
      if (!entry.is_symlink(ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// A scratch folder for the whole test program, made at its first use and
// removed at the program's end: for files that many tests share.
inline const ScratchFolder& ProgramScratch() {
  static const ScratchFolder folder;
  return folder;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
