// Game globals are plain 32-bit integers; registering one by name lets the
// replay driver print it.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/application.h"

namespace tarnu {

template <typename Int>
void RegisterGlobal(const char* name, Int& variable) {
  tk::App().RegisterVariable(name, [&variable] { return std::to_string(variable); });
}

}  // namespace tarnu
