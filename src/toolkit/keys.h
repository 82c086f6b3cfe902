// Keys that are not typed characters: editing and navigation.
#pragma once

#include <string>
#include <string_view>

namespace tk {

enum class Key { Tab, Enter, Escape, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X, Other };

// A key with its modifiers as a replay script writes it: "Backspace",
// "shift+End", "ctrl+V".
std::string KeyCommand(Key k, bool shift, bool ctrl);
// Reads what KeyCommand writes; false for a name it does not know and for a
// letter without ctrl (a letter alone is typed, not pressed).
bool ParseKeyCommand(std::string_view text, Key& k, bool& shift, bool& ctrl);

}  // namespace tk
