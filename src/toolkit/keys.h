// Keys that are not typed characters: editing and navigation.
#pragma once

namespace tk {

enum class Key { Tab, Enter, Escape, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X, Other };

}  // namespace tk
