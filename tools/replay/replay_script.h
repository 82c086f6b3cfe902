// The replay script: one command a line, parsed before anything runs.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/geometry.h"
#include "toolkit/keys.h"
#include "toolkit/pad_buttons.h"

namespace replay {

enum class Verb {
  Wait, Click, DblClick, DblPress, MouseDown, MouseDrag, MouseUp,
  Key, Type, Press, Clipboard, Ok, Close, Focus, Quit, Print, Shot, Pad
};

// What a `pad` line does with the gamepad.
enum class PadAction { Down, Up, Press, Axis, Plug, Unplug };

struct Command {
  int line = 0;
  Verb verb = Verb::Wait;
  std::string argument;   // the rest of the line (screen, control, text, file)
  long long number = 0;   // wait
  std::u32string text;    // key, type, clipboard
  // A click where the player made it, not at the control's centre: pressed
  // at `pressed`, let go at `released` (on the control's own coordinates).
  // mousedown, mousedrag and mouseup: the one point in `pressed`; a mouseup
  // without one was let go over another window.
  bool atPoint = false;
  tk::Point pressed, released;
  bool shift = false;  // click, mousedown, press
  bool ctrl = false;   // press
  tk::Key key = tk::Key::Other;  // press
  PadAction padAction = PadAction::Press;      // pad
  tk::PadButton padButton = tk::PadButton::A;  // pad down, up, press
  tk::PadAxis padAxis = tk::PadAxis::LeftX;    // pad axis (its value in `number`)
};

struct ParseError {
  int line = 0;
  std::string message;
};

// Parses the whole script; on a malformed line returns the first error.
std::vector<Command> ParseScript(std::istream& in, std::optional<ParseError>& error);

}  // namespace replay
