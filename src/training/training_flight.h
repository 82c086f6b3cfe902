// The training flight: free flight with no enemies.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class TForm3 : public tk::Screen {
 public:
  TForm3();
};

}  // namespace tarnu
