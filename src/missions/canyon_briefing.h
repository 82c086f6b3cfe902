// The canyon briefing: choose one of four planes and go.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class Tmisioncanon : public tk::Screen {
 public:
  Tmisioncanon();
};

}  // namespace tarnu
