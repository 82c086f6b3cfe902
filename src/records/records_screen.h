// The records window: the one saved record.
#pragma once

#include "shell/layout.h"
#include "toolkit/screen.h"

namespace tarnu {

class TRecords : public tk::Screen {
 public:
  TRecords();
};

}  // namespace tarnu
