// tarnu-replay: the whole game headless, driven by a script.
#include <SDL.h>  // on Windows its SDL_main.h hands main the command line as UTF-8

#include <cstring>
#include <iostream>
#include <sstream>

#include "replay_runner.h"
#include "replay_script.h"
#include "tarnu_version.h"

int main(int argc, char** argv) {
  replay::RunOptions options;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--realtime") == 0)
      options.realtime = true;
    else if (std::strcmp(argv[i], "--timing") == 0)
      options.timing = true;
    else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc)
      options.record = argv[++i];
    else if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "tarnu-replay " TARNU_VERSION "\n";
      return 0;
    } else
      path = argv[i];
  }
  if (path == nullptr) {
    std::cerr << "usage: tarnu-replay [--realtime | --timing] [--record FILE] SCRIPT | --version\n";
    return 2;
  }
  // SDL opens files by their UTF-8 names on every system.
  std::size_t size = 0;
  void* bytes = SDL_LoadFile(path, &size);
  if (bytes == nullptr) {
    std::cerr << "tarnu-replay: cannot read " << path << '\n';
    return 2;
  }
  std::istringstream in(std::string(static_cast<const char*>(bytes), size));
  SDL_free(bytes);
  std::optional<replay::ParseError> error;
  const auto script = replay::ParseScript(in, error);
  if (error) {
    std::cerr << path << ": line " << error->line << ": " << error->message << '\n';
    return 2;
  }
  return replay::Run(script, std::cout, std::cerr, options);
}
