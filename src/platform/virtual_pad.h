// A gamepad made inside the program (SDL's virtual joystick, described as a
// game controller with every standard button and axis): the replay driver's
// real-window mode plays a script's `pad` lines on it, so they reach the
// game through SDL's events as a real pad's do.
#pragma once

#include <SDL.h>

#include <string>

#include "toolkit/pad_buttons.h"

namespace platform {

class VirtualPad {
 public:
  VirtualPad() = default;
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Plugs the pad in; false with the reason when SDL cannot.
  bool Plug(std::string& error);
  void Unplug();
  bool Plugged() const { return joystick_ != nullptr; }
  void Set(tk::PadButton b, bool down);
  void Set(tk::PadAxis a, int value);
  // SDL looks at the pad now: what was set becomes events.
  void Update();

 private:
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace platform
