/*
 * Turns a key and its modifiers into script text and back, using one table of names for both
 * directions.
 */
#include "toolkit/keys.h"

#include <array>
#include <utility>

namespace tk {

namespace {

// Key::Other has no entry: it is written as "Other", which ParseKeyCommand then refuses.
constexpr std::array<std::pair<Key, std::string_view>, 16> kKeyNames{{
    {Key::Tab, "Tab"},   {Key::Enter, "Enter"}, {Key::Escape, "Escape"},       {Key::Space, "Space"},
    {Key::Backspace, "Backspace"}, {Key::Delete, "Delete"}, {Key::Left, "Left"}, {Key::Right, "Right"},
    {Key::Up, "Up"},     {Key::Down, "Down"},   {Key::Home, "Home"},           {Key::End, "End"},
    {Key::A, "A"},       {Key::C, "C"},         {Key::V, "V"},                 {Key::X, "X"},
}};

constexpr std::string_view kShift = "shift+";
constexpr std::string_view kCtrl = "ctrl+";

}  // namespace

std::string KeyCommand(Key k, bool shift, bool ctrl) {
  std::string command;
  // Shift goes before ctrl because the parser strips them in that order: "shift+ctrl+V" is read,
  // "ctrl+shift+V" is not.
  if (shift) command += kShift;
  if (ctrl) command += kCtrl;
  for (const auto& [key, name] : kKeyNames)
    if (key == k) return command + std::string(name);
  return command + "Other";
}

// The modifiers are set even when the result is false, and k as well for a lone letter, so use
// them only on true.
bool ParseKeyCommand(std::string_view text, Key& k, bool& shift, bool& ctrl) {
  shift = text.starts_with(kShift);
  if (shift) text.remove_prefix(kShift.size());
  ctrl = text.starts_with(kCtrl);
  if (ctrl) text.remove_prefix(kCtrl.size());
  for (const auto& [key, name] : kKeyNames) {
    if (name == text) {
      k = key;
      // A letter alone is typed, not pressed: it is a key only with ctrl.
      return ctrl || name.size() > 1;
    }
  }
  return false;
}

}  // namespace tk
