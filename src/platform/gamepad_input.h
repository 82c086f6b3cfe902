// Gamepads through SDL's game controller API, the same way in every window
// system: each pad plugged in, before the game or while it runs, is opened,
// and its buttons and left stick go to the toolkit's pad mapping
// (toolkit/pad_input.h), which turns them into keys and clicks.
#pragma once

#include <SDL.h>

#include <map>

#include "toolkit/application.h"
#include "toolkit/pad_input.h"

namespace platform {

// Starts SDL's game controllers (the pads known to SDL, and those described
// in gamecontrollerdb.txt beside the game, if there is one). A machine
// where they cannot start plays without pads.
void StartGamepads();

class GamepadInput {
 public:
  explicit GamepadInput(tk::Application& app) : pad_(app) {}
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // True when the event was a game controller one.
  bool Handle(const SDL_Event& e);
  tk::PadInput& Mapping() { return pad_; }

 private:
  tk::PadInput pad_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace platform
