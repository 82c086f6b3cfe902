// The canyon flight: fly between the canyon walls.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class Tmisioncanon1 : public tk::Screen {
 public:
  Tmisioncanon1();
};

}  // namespace tarnu
