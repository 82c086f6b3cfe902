// File names as the game writes them: "/" and "\" both separate folders.
#pragma once

#include <string>

namespace tk {

std::string NativePath(const std::string& path);

}  // namespace tk
