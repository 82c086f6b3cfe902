// Typed characters and the keys the toolkit knows, from SDL's keyboard
// events, the same way in every window system.
#pragma once

#include <SDL.h>

#include "toolkit/application.h"

namespace platform {

class KeyboardInput {
 public:
  explicit KeyboardInput(tk::Application& app) : app_(app) {}
  // True when the event was a keyboard one.
  bool Handle(const SDL_Event& e);

 private:
  tk::Application& app_;
  bool swallowSpace_ = false;
};

}  // namespace platform
