// tarnu-replay: the whole game headless, driven by a script.
#include <cstring>
#include <fstream>
#include <iostream>

#include "replay_runner.h"
#include "replay_script.h"

int main(int argc, char** argv) {
  replay::RunOptions options;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--realtime") == 0)
      options.realtime = true;
    else if (std::strcmp(argv[i], "--timing") == 0)
      options.timing = true;
    else
      path = argv[i];
  }
  if (path == nullptr) {
    std::cerr << "usage: tarnu-replay [--realtime | --timing] SCRIPT\n";
    return 2;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "tarnu-replay: cannot read " << path << '\n';
    return 2;
  }
  std::optional<replay::ParseError> error;
  const auto script = replay::ParseScript(in, error);
  if (error) {
    std::cerr << path << ": line " << error->line << ": " << error->message << '\n';
    return 2;
  }
  return replay::Run(script, std::cout, std::cerr, options);
}
