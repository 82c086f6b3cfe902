// The training briefing: choose one of two planes and start the free flight.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class TForm2 : public tk::Screen {
 public:
  TForm2();
};

}  // namespace tarnu
