/*
 * Attaches a virtual joystick to SDL, writes button and axis states into it and detaches it again.
 * The open joystick handle is the only state: while it is null, setting a state does nothing.
 * States set after plugging in are picked up at the next update.
 */
#include "platform/virtual_pad.h"

namespace platform {

namespace {
constexpr const char* kName = "Tarnu virtual pad";
}  // namespace

bool VirtualPad::Plug(std::string& error) {
  if (joystick_ != nullptr) return true;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  // One bit for each axis: with 6 axes, (1 << 6) - 1 = 63, the six lowest bits.
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = kName;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  if (device < 0 || (joystick_ = SDL_JoystickOpen(device)) == nullptr) {
    // Read before the detach below, which could replace SDL's error text. The handle is still null
    // here, so a later Plug tries afresh.
    error = SDL_GetError();
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    return false;
  }
  return true;
}

void VirtualPad::Unplug() {
  if (joystick_ == nullptr) return;
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // Its device index may have changed since it was plugged in: it is found by its name.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const char* name = SDL_JoystickNameForIndex(i);
    // The virtual check spares a physical pad that happens to bear the same name.
    if (SDL_JoystickIsVirtual(i) && name != nullptr && std::string(name) == kName) {
      SDL_JoystickDetachVirtual(i);
      return;
    }
  }
}

void VirtualPad::Set(tk::PadButton b, bool down) {
  // Matched by name, so the toolkit's and SDL's enums need not share an order; a name unknown to
  // SDL is ignored.
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(tk::PadButtonName(b)).c_str());
  if (joystick_ && button != SDL_CONTROLLER_BUTTON_INVALID) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void VirtualPad::Set(tk::PadAxis a, int value) {
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(tk::PadAxisName(a)).c_str());
  // The value must fit in -32768 to 32767, as the cast does not clamp.
  if (joystick_ && axis != SDL_CONTROLLER_AXIS_INVALID) SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
}

// Polls every open joystick, not just this one.
void VirtualPad::Update() { SDL_JoystickUpdate(); }

}  // namespace platform
