/*
 * Turns script text into a list of commands, or into one error with its line number and an empty
 * list. ParseScript looks up the first word of a line in kVerbs, and the verb decides how the rest
 * is read. Clicks, mouse parts and pad lines have helpers that fill the Command in place and
 * return false when the words do not fit. Names of screens and controls are checked for form only;
 * whether they exist shows when the command runs.
 */
#include "replay_script.h"

#include <charconv>
#include <map>
#include <sstream>

#include "toolkit/text_layout.h"

namespace replay {

namespace {

// Matched exactly, so "Wait" is unknown. A new verb needs an entry here, a case in ParseScript, or
// its arguments are silently ignored, and a case in Runner::Execute.
const std::map<std::string, Verb> kVerbs = {
    {"wait", Verb::Wait},       {"click", Verb::Click},         {"dblclick", Verb::DblClick},
    {"dblpress", Verb::DblPress}, {"mousedown", Verb::MouseDown}, {"mousedrag", Verb::MouseDrag},
    {"mouseup", Verb::MouseUp}, {"key", Verb::Key},             {"type", Verb::Type},
    {"press", Verb::Press},     {"clipboard", Verb::Clipboard}, {"ok", Verb::Ok},
    {"close", Verb::Close},     {"focus", Verb::Focus},         {"quit", Verb::Quit},
    {"print", Verb::Print},     {"shot", Verb::Shot},           {"pad", Verb::Pad},
};


std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

// Counts as valid when the way to UTF-32 and back gives the same bytes.
bool ValidUtf8(const std::string& s) {
  return tk::ToUtf8(tk::ToUtf32(s)) == s;
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The number must fill the whole string: "-5" passes, while "12x", "+5", an empty string and a
// value too large for an int fail.
bool ToInt(const std::string& s, int& out) {
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

// "S.C", then where it was pressed and let go ("X Y", "X Y X2 Y2"), then
// "shift" for a press with the shift key held.
bool ParseClick(const std::string& rest, Command& c) {
  std::vector<std::string> words = Words(rest);
  if (words.empty() || words[0].find('.') == std::string::npos) return false;
  c.argument = words[0];
  // Taken off first, so that the count of words left tells the form: 1, 3 or 5. "Main.Ok 5 6
  // shift" leaves 3, pressed and let go at 5, 6.
  if (words.size() > 1 && words.back() == "shift") {
    c.shift = true;
    words.pop_back();
  }
  if (words.size() == 1) return true;
  if (words.size() != 3 && words.size() != 5) return false;
  c.atPoint = true;
  if (!ToInt(words[1], c.pressed.x) || !ToInt(words[2], c.pressed.y)) return false;
  c.released = c.pressed;
  return words.size() == 3 || (ToInt(words[3], c.released.x) && ToInt(words[4], c.released.y));
}

// "down NAME", "up NAME", "press NAME", "axis NAME VALUE", "plug", "unplug".
bool ParsePad(const std::string& rest, Command& c) {
  const std::vector<std::string> words = Words(rest);
  static const std::map<std::string, std::pair<PadAction, std::size_t>> kActions = {
      {"down", {PadAction::Down, 2}}, {"up", {PadAction::Up, 2}},     {"press", {PadAction::Press, 2}},
      {"axis", {PadAction::Axis, 3}}, {"plug", {PadAction::Plug, 1}}, {"unplug", {PadAction::Unplug, 1}},
  };
  const auto action = words.empty() ? kActions.end() : kActions.find(words[0]);
  // The number in the table counts the action word too: "axis leftx" has 2 words where 3 are
  // needed and is refused.
  if (action == kActions.end() || words.size() != action->second.second) return false;
  c.padAction = action->second.first;
  if (c.padAction == PadAction::Axis) {
    int value = 0;
    if (!tk::ParsePadAxis(words[1], c.padAxis) || !ToInt(words[2], value) || value < tk::kPadAxisMin ||
        value > tk::kPadAxisMax)
      return false;
    c.number = value;
    return true;
  }
  // A single word can only be plug or unplug here, which have no button to read.
  return words.size() == 1 || tk::ParsePadButton(words[1], c.padButton);
}

// "S.C X Y" with what else `extra` allows: "shift" at the end (mousedown),
// no point at all (mouseup).
enum class Extra { None, Shift, PointOptional };
bool ParseMouse(const std::string& rest, Extra extra, Command& c) {
  std::vector<std::string> words = Words(rest);
  if (words.empty() || words[0].find('.') == std::string::npos) return false;
  c.argument = words[0];
  // Only the full form with a point may end in shift; "Main.Ok shift" fails at the count below.
  if (extra == Extra::Shift && words.size() == 4 && words.back() == "shift") {
    c.shift = true;
    words.pop_back();
  }
  // atPoint stays false, which HeldMouse takes as a release away from the control.
  if (extra == Extra::PointOptional && words.size() == 1) return true;
  c.atPoint = true;
  return words.size() == 3 && ToInt(words[1], c.pressed.x) && ToInt(words[2], c.pressed.y);
}

}  // namespace

std::vector<Command> ParseScript(std::istream& in, std::optional<ParseError>& error) {
  std::vector<Command> commands;
  std::string raw;
  int lineNo = 0;
  // Commands already read are dropped, so a script with a bad line does not run in part.
  auto fail = [&](const std::string& message) {
    error = ParseError{lineNo, message};
    return std::vector<Command>{};
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // A Windows line end would otherwise become part of the text that type and clipboard keep
    // untrimmed.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    if (!ValidUtf8(raw)) return fail("the line is not valid UTF-8");
    const std::string body = raw.substr(first);
    // Only the first space is taken as the separator. In "type  a" the second one stays in rest,
    // and a blank and an a are typed.
    const std::size_t blank = body.find(' ');
    const std::string word = body.substr(0, blank);
    auto verb = kVerbs.find(TrimRight(word));
    if (verb == kVerbs.end()) return fail("unknown command \"" + TrimRight(word) + "\"");
    Command c;
    c.line = lineNo;
    c.verb = verb->second;
    const std::string rest = blank == std::string::npos ? "" : body.substr(blank + 1);
    switch (c.verb) {
      case Verb::Type:
      case Verb::Clipboard:
        c.text = tk::ToUtf32(rest);  // spaces included
        break;
      case Verb::Press:
        if (!tk::ParseKeyCommand(TrimRight(rest), c.key, c.shift, c.ctrl))
          return fail("press takes a key name such as Backspace, shift+End or ctrl+V");
        break;
      // The untrimmed rest is tried first, because trimming would leave nothing of a lone blank.
      // "key a " has two characters and is then trimmed to "a".
      case Verb::Key: {
        c.text = tk::ToUtf32(rest);
        if (c.text.size() != 1) {
          // "key " followed by one blank types a blank.
          const std::u32string trimmed = tk::ToUtf32(TrimRight(rest));
          if (trimmed.size() != 1) return fail("key takes exactly one character");
          c.text = trimmed;
        }
        break;
      }
      case Verb::Wait: {
        const std::string n = TrimRight(rest);
        auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), c.number);
        // Zero passes; a minus sign, trailing text or a number too large is refused.
        if (n.empty() || ec != std::errc() || ptr != n.data() + n.size() || c.number < 0)
          return fail("wait takes a number of milliseconds");
        break;
      }
      case Verb::Ok:
      case Verb::Quit:
        if (!TrimRight(rest).empty()) return fail(TrimRight(word) + " takes nothing");
        break;
      case Verb::MouseDown:
        if (!ParseMouse(rest, Extra::Shift, c)) return fail("expected SCREEN.CONTROL X Y [shift]");
        break;
      case Verb::MouseDrag:
        if (!ParseMouse(rest, Extra::None, c)) return fail("expected SCREEN.CONTROL X Y");
        break;
      case Verb::MouseUp:
        if (!ParseMouse(rest, Extra::PointOptional, c)) return fail("expected SCREEN.CONTROL [X Y]");
        break;
      case Verb::Click:
        if (!ParseClick(rest, c)) return fail("expected SCREEN.CONTROL [X Y [X2 Y2]] [shift]");
        break;
      case Verb::DblClick:
      case Verb::DblPress:
        c.argument = TrimRight(rest);
        // A space inside is refused, so no point can follow the name and the mouse goes to the
        // control's centre.
        if (c.argument.find('.') == std::string::npos || c.argument.find(' ') != std::string::npos)
          return fail("expected SCREEN.CONTROL");
        break;
      case Verb::Pad:
        if (!ParsePad(rest, c))
          return fail("pad takes down, up or press and a button (a, b, back, dpup, leftshoulder...), "
                      "axis NAME VALUE (leftx, lefty... -32768 to 32767), plug or unplug");
        break;
      case Verb::Close:
      case Verb::Focus:
      case Verb::Print:
      case Verb::Shot:
        // Inner spaces stay, so a picture's file name may contain them.
        c.argument = TrimRight(rest);
        if (c.argument.empty()) return fail("missing argument");
        break;
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

}  // namespace replay
