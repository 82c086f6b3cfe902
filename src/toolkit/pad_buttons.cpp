/*
 * Converts gamepad buttons and axes to and from their text names. Both directions search the same
 * two tables, so parsing and naming cannot disagree. Matching is exact, including case.
 */
#include "toolkit/pad_buttons.h"

#include <array>
#include <utility>

namespace tk {

namespace {

// A new button needs a row here and a higher count. A count above the number of rows would add
// entries of PadButton::A with an empty name, and an empty string would then parse as A.
constexpr std::array<std::pair<PadButton, std::string_view>, 21> kButtons{{
    {PadButton::A, "a"},
    {PadButton::B, "b"},
    {PadButton::X, "x"},
    {PadButton::Y, "y"},
    {PadButton::Back, "back"},
    {PadButton::Guide, "guide"},
    {PadButton::Start, "start"},
    {PadButton::LeftStick, "leftstick"},
    {PadButton::RightStick, "rightstick"},
    {PadButton::LeftShoulder, "leftshoulder"},
    {PadButton::RightShoulder, "rightshoulder"},
    {PadButton::DpUp, "dpup"},
    {PadButton::DpDown, "dpdown"},
    {PadButton::DpLeft, "dpleft"},
    {PadButton::DpRight, "dpright"},
    {PadButton::Misc1, "misc1"},
    {PadButton::Paddle1, "paddle1"},
    {PadButton::Paddle2, "paddle2"},
    {PadButton::Paddle3, "paddle3"},
    {PadButton::Paddle4, "paddle4"},
    {PadButton::Touchpad, "touchpad"},
}};

constexpr std::array<std::pair<PadAxis, std::string_view>, 6> kAxes{{
    {PadAxis::LeftX, "leftx"},
    {PadAxis::LeftY, "lefty"},
    {PadAxis::RightX, "rightx"},
    {PadAxis::RightY, "righty"},
    {PadAxis::LeftTrigger, "lefttrigger"},
    {PadAxis::RightTrigger, "righttrigger"},
}};

// On a miss, out is left as it was, so a caller's default survives.
template <typename T, std::size_t N>
bool Find(const std::array<std::pair<T, std::string_view>, N>& table, std::string_view name, T& out) {
  for (const auto& [value, text] : table) {
    if (text == name) {
      out = value;
      return true;
    }
  }
  return false;
}

// A value without a row gives an empty name. The views point at string literals, so they stay
// valid after the call.
template <typename T, std::size_t N>
std::string_view NameOf(const std::array<std::pair<T, std::string_view>, N>& table, T value) {
  for (const auto& [v, text] : table)
    if (v == value) return text;
  return "";
}

}  // namespace

bool ParsePadButton(std::string_view name, PadButton& b) { return Find(kButtons, name, b); }
bool ParsePadAxis(std::string_view name, PadAxis& a) { return Find(kAxes, name, a); }

std::string_view PadButtonName(PadButton b) { return NameOf(kButtons, b); }
std::string_view PadAxisName(PadAxis a) { return NameOf(kAxes, a); }

}  // namespace tk
