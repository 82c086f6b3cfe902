// The award screen: the purple star and the pilot's name.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class Tbomba : public tk::Screen {
 public:
  Tbomba();
};

}  // namespace tarnu
