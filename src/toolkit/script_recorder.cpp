/*
 * Turns timed commands into script lines, keeping in written_ the game time that the waits already
 * cover.
 */
#include "toolkit/script_recorder.h"

#include "toolkit/text_layout.h"

namespace tk {

std::string ScriptLineOf(std::string_view text) {
  std::u32string line;
  for (char32_t c : ToUtf32(text)) {
    if (c == U'\r' || c == U'\n') break;
    if (c >= U' ' && c != U'\x7f') line.push_back(c);
  }
  return ToUtf8(line);
}

ScriptRecorder::ScriptRecorder(std::function<void(const std::string& line)> writeLine, std::string_view madeBy)
    : writeLine_(std::move(writeLine)) {
  writeLine_("# What a player did in tarnu, recorded " + std::string(madeBy) + ": replay it with tarnu-replay.");
}

void ScriptRecorder::WaitUntil(std::int64_t at) {
  // Commands at 100, 100 and 250 give wait 100, no wait, then wait 150; an earlier time never
  // gives a negative wait.
  if (at <= written_) return;
  writeLine_("wait " + std::to_string(at - written_));
  written_ = at;
}

void ScriptRecorder::Command(std::int64_t at, const std::string& command) {
  // A remark writes no wait; the next command's wait covers its time.
  if (!command.starts_with("#")) WaitUntil(at);
  writeLine_(command);
}

void ScriptRecorder::End(std::int64_t at) { WaitUntil(at); }

}  // namespace tk
