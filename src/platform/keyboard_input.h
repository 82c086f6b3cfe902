// Typed characters and the keys the toolkit knows, from SDL's keyboard
// events, the same way in every window system.
#pragma once

#include <SDL.h>

#include "toolkit/application.h"
#include "toolkit/keys.h"

namespace platform {

// The toolkit key of an SDL key code; false for keys the toolkit does not know.
bool ToKey(SDL_Keycode k, tk::Key& out);

class KeyboardInput {
 public:
  explicit KeyboardInput(tk::Application& app) : app_(app) {}
  // True when the event was a keyboard one.
  bool Handle(const SDL_Event& e);

 private:
  tk::Application& app_;
  bool swallowSpace_ = false;
  // The digit of the top-row key just pressed without modifiers, 0 for any
  // other key: on a screen steered by keys it is typed whatever character
  // the keyboard's layout gives that key (AZERTY's & é " ' ( -).
  char32_t digitKey_ = 0;
};

}  // namespace platform
