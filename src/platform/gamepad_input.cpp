/*
 * Feeds SDL's controller events to pad_, the toolkit's pad mapping. StartGamepads runs first,
 * since SDL reports no pads until its controller subsystem is up. Handle then opens each announced
 * pad, keeps it in open_ under its instance id, and passes on buttons and axes by SDL's names for
 * them.
 */
#include "platform/gamepad_input.h"

#include <cstdio>

#include "toolkit/pad_buttons.h"

namespace platform {

namespace {

// The community's controller list (one SDL mapping a line), where a player put it.
constexpr const char* kControllerList = "gamecontrollerdb.txt";

}  // namespace

void StartGamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "tarnu: no gamepads (%s); keyboard and mouse only\n", SDL_GetError());
    return;
  }
  if (SDL_RWops* list = SDL_RWFromFile(kControllerList, "rb")) {
    // The 1 makes SDL close the stream itself, so `list` must not be touched afterwards.
    if (SDL_GameControllerAddMappingsFromRW(list, 1) < 0)
      std::fprintf(stderr, "tarnu: %s could not be read: %s\n", kControllerList, SDL_GetError());
  }
}

GamepadInput::~GamepadInput() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool GamepadInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // Pads already there when the game starts come this way too.
      SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
      if (controller == nullptr) return true;
      // In the added event `which` is a device index; the removal, button and axis events carry
      // the instance id, so that is the key.
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      // SDL counts opens of one pad, so this close gives back only the extra count and the stored
      // pointer stays valid.
      if (!open_.emplace(id, controller).second) SDL_GameControllerClose(controller);  // opened already
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto found = open_.find(e.cdevice.which);
      if (found == open_.end()) return true;
      SDL_GameControllerClose(found->second);
      open_.erase(found);
      pad_.Unplug(e.cdevice.which);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      tk::PadButton b;
      // A button the toolkit has no name for is dropped, yet still counts as handled.
      if (name == nullptr || !tk::ParsePadButton(name, b)) return true;
      if (e.type == SDL_CONTROLLERBUTTONDOWN)
        pad_.Press(e.cbutton.which, b);
      else
        pad_.Release(e.cbutton.which, b);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
      tk::PadAxis a;
      if (name != nullptr && tk::ParsePadAxis(name, a)) pad_.Move(e.caxis.which, a, e.caxis.value);
      return true;
    }
    default: return false;
  }
}

}  // namespace platform
