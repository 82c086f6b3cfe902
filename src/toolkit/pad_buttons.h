// A gamepad's buttons and axes by the names SDL's game controller API gives
// them (the same names in replay scripts): "a" is the south face button
// (A / Cross), "b" the east one (B / Circle), "back" is Back / Select.
#pragma once

#include <string_view>

namespace tk {

enum class PadButton {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpUp, DpDown, DpLeft, DpRight, Misc1, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad,
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

// An axis stands between these; sticks rest at 0, triggers from 0 up.
constexpr int kPadAxisMin = -32768;
constexpr int kPadAxisMax = 32767;

// False for a name SDL's game controller API does not give.
bool ParsePadButton(std::string_view name, PadButton& b);
bool ParsePadAxis(std::string_view name, PadAxis& a);
std::string_view PadButtonName(PadButton b);
std::string_view PadAxisName(PadAxis a);

}  // namespace tk
