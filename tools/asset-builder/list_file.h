// The line-by-line lists the asset sources are written in (pictures.txt,
// stored_pictures.txt, sounds.txt): words separated by blanks; blank lines
// and lines whose first word starts with '#' say nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace tarnu_assets {

// Calls `entry` for every line that says something, with its first word, a
// stream of the words after it and its line number. Throws
// std::runtime_error "FILE: cannot open WHAT" when the file cannot be read.
void ReadListFile(const std::filesystem::path& file, const std::string& what,
                  const std::function<void(const std::string& first, std::istringstream& rest, int line)>& entry);

}  // namespace tarnu_assets
