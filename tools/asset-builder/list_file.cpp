/*
 * Goes through a text file line by line and hands each line with something to say to the caller's
 * function, which parses the remaining words itself.
 */
#include "list_file.h"

#include <fstream>
#include <stdexcept>

namespace tarnu_assets {

void ReadListFile(const std::filesystem::path& file, const std::string& what,
                  const std::function<void(const std::string& first, std::istringstream& rest, int line)>& entry) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot open " + what);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    // Skipped lines count too, keeping error messages on the right line.
    ++line;
    std::istringstream words(text);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    entry(first, words, line);
  }
}

}  // namespace tarnu_assets
