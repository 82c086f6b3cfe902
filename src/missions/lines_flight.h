// The enemy-lines flight: dodge the missiles, then drop the bomb.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class Tmisionlineas1 : public tk::Screen {
 public:
  Tmisionlineas1();
};

}  // namespace tarnu
