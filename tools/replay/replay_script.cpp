#include "replay_script.h"

#include <charconv>
#include <map>

#include "toolkit/text_layout.h"

namespace replay {

namespace {

const std::map<std::string, Verb> kVerbs = {
    {"wait", Verb::Wait},   {"click", Verb::Click}, {"dblclick", Verb::DblClick}, {"dblpress", Verb::DblPress},
    {"key", Verb::Key},
    {"type", Verb::Type},   {"ok", Verb::Ok},       {"close", Verb::Close},       {"focus", Verb::Focus},
    {"print", Verb::Print}, {"shot", Verb::Shot},
};

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
  return s;
}

bool ValidUtf8(const std::string& s) {
  return tk::ToUtf8(tk::ToUtf32(s)) == s;
}

}  // namespace

std::vector<Command> ParseScript(std::istream& in, std::optional<ParseError>& error) {
  std::vector<Command> commands;
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& message) {
    error = ParseError{lineNo, message};
    return std::vector<Command>{};
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    if (!ValidUtf8(raw)) return fail("the line is not valid UTF-8");
    const std::string body = raw.substr(first);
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
        c.text = tk::ToUtf32(rest);  // spaces included
        break;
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
        if (n.empty() || ec != std::errc() || ptr != n.data() + n.size() || c.number < 0)
          return fail("wait takes a number of milliseconds");
        break;
      }
      case Verb::Ok:
        if (!TrimRight(rest).empty()) return fail("ok takes nothing");
        break;
      case Verb::Click:
      case Verb::DblClick:
      case Verb::DblPress:
        c.argument = TrimRight(rest);
        if (c.argument.find('.') == std::string::npos || c.argument.find(' ') != std::string::npos)
          return fail("expected SCREEN.CONTROL");
        break;
      case Verb::Close:
      case Verb::Focus:
      case Verb::Print:
      case Verb::Shot:
        c.argument = TrimRight(rest);
        if (c.argument.empty()) return fail("missing argument");
        break;
    }
    commands.push_back(std::move(c));
  }
  return commands;
}

}  // namespace replay
