/*
 * Turns every backslash in a file name into a slash.
 */
#include "toolkit/paths.h"

#include <algorithm>

namespace tk {

std::string NativePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

}  // namespace tk
