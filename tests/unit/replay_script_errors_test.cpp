// tarnu-replay refuses a wrong script: a malformed line or an unknown name
// ends the run with exit code 2 and a message on stderr that names the line.
#include <gtest/gtest.h>

#include <string>

#include "replay_harness.h"

namespace {

using testing_support::RunReplay;

// Printed lines begin with a time, so the end line is known by its tail. The size test comes first
// because l.size() - tail.size() is unsigned and would wrap for a shorter line.
bool AnyLineEndsWith(const testing_support::ReplayResult& run, const std::string& tail) {
  for (const auto& l : run.lines)
    if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) return true;
  return false;
}

TEST(ReplayScriptErrors, EndWithExitCodeTwoAndNameTheLine) {
  const struct {
    const char* name;
    const char* script;
    const char* line;
  } cases[] = {
      {"unknown_command", "wait 100\nprint Form1\njump 5\n", "line 3"},
      {"wait_without_number", "wait\n", "line 1"},
      {"wait_not_a_number", "print Form1\nwait cien\n", "line 2"},
      {"negative_wait", "wait -5\n", "line 1"},
      {"key_of_two_characters", "wait 1\n\nkey ab\n", "line 3"},
      {"click_without_control", "click Form1\n", "line 1"},
      {"click_at_half_a_point", "click Form1.Label2 4\n", "line 1"},
      {"click_at_a_word", "click Form1.Label2 4 alto\n", "line 1"},
      {"press_of_a_letter_alone", "press V\n", "line 1"},
      {"press_of_an_unknown_key", "wait 1\npress F13\n", "line 2"},
      {"ok_with_an_argument", "ok ya\n", "line 1"},
      {"quit_with_an_argument", "wait 5\nquit 0\n", "line 2"},
      {"mousedown_without_a_point", "mousedown Form1.Label2\n", "line 1"},
      {"mousedown_at_half_a_point", "mousedown Form1.Label2 4\n", "line 1"},
      {"mousedown_with_a_word", "mousedown Form1.Label2 4 5 ctrl\n", "line 1"},
      {"mousedrag_without_a_point", "mousedrag Form1.Label2\n", "line 1"},
      {"mousedrag_with_shift", "mousedrag Form1.Label2 4 5 shift\n", "line 1"},
      {"mouseup_at_half_a_point", "mouseup Form1.Label2 4\n", "line 1"},
      {"mouseup_of_a_screen", "mouseup Form1\n", "line 1"},
      {"mousedown_on_an_unknown_control", "mousedown Form1.Nada 1 1\n", "line 1"},
      {"comments_and_blanks_are_counted", "# un comentario\n\n   # otro\nwait x\n", "line 4"},
      {"unknown_screen", "wait 10\nprint Form99\n", "line 2"},
      {"unknown_control", "click Form1.Nada\n", "line 1"},
      {"unknown_variable", "print NoSuchVariable\n", "line 1"},
      {"unknown_window_to_close", "wait 10\n\nclose Nadie\n", "line 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts its own process in its own folder, which goes when run leaves scope at the
    // end of the turn.
    const auto run = RunReplay(c.script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find(c.line), std::string::npos) << "stderr: " << run.stderrText;
    // A normal run prints its time and "end" last, as in "10 end"; that line must be absent after
    // an error.
    EXPECT_FALSE(AnyLineEndsWith(run, " end")) << "the run does not end normally";
  }
}

TEST(ReplayScriptErrors, AnUnknownNameStopsTheRunWhereItStands) {
  const auto run = RunReplay("wait 250\nprint Form1\nprint Form1.Nada\nprint Form1\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("line 3"), std::string::npos) << "stderr: " << run.stderrText;
  EXPECT_EQ(run.Matching("Form1 visible=1").size(), 1u) << "what ran before the line is printed, nothing after it";
}

TEST(ReplayScriptErrors, AWellFormedScriptEndsWithExitCodeZero) {
  const auto run = RunReplay("# nada\n\nwait 10\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.stderrText, "");
  // ASSERT ends the test here, since back() on an empty vector is undefined.
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back(), "10 end");
}

}  // namespace
