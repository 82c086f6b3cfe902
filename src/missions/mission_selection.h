// The mission selection: enemy lines or the canyon.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class Tmision : public tk::Screen {
 public:
  Tmision();
};

}  // namespace tarnu
