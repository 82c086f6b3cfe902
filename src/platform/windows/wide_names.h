// File names for the wide-character API: the game's names are UTF-8, the
// system's are UTF-16, whatever code page Windows runs in.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Nothing when `utf8` is not valid UTF-8 (or holds a NUL).
std::optional<std::wstring> WideName(const std::string& utf8);

}  // namespace platform
