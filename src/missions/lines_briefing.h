// The enemy-lines briefing: choose one of four planes and fly.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class Tmisionlineas : public tk::Screen {
 public:
  Tmisionlineas();
};

}  // namespace tarnu
