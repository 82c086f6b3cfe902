// What every fuzz target needs: the headless SDL backend and toolkit
// application the game runs on, and a scratch file or folder under /tmp that
// each input is written to. Made once per process and never torn down:
// libFuzzer ends the process itself.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "toolkit/application.h"

namespace fuzz_support {

struct Headless {
  platform::SdlSystem sdl{platform::Mode::Headless};
  platform::SdlBackend backend{false};
  tk::Application app{backend};
};

inline Headless& Game() {
  static Headless* headless = new Headless();
  return *headless;
}

// A folder of this process's own, removed when the process ends.
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/tarnu-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    static const std::string removeAtExit = pattern;
    std::atexit([] { std::filesystem::remove_all(removeAtExit); });
    return pattern;
  }();
  return folder;
}

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
}

}  // namespace fuzz_support
