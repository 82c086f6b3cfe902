// What the player does, recorded as a replay script while the game runs on
// the wall clock's rules (inputs at their own moments between the ticks,
// press and release apart, a double click's two presses apart, a press that
// brings a window to the front): tarnu-replay plays the script to the same
// trace, line for line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_in_folder.h"
#include "lines_autopilot.h"
#include "records/award_screen.h"
#include "replay_harness.h"
#include "toolkit/edit.h"
#include "toolkit/keys.h"
#include "toolkit/real_time_clock.h"
#include "toolkit/script_recorder.h"

namespace {

using testing_support::GameInFolder;

// A player at the real game: each input arrives at its own moment on the
// wall clock and is handed over by the real loop's rules.
class Player {
 public:
  explicit Player(GameInFolder& g) : g_(g), script_([this](const std::string& line) { lines.push_back(line); }) {
    g_.app().SetInputSink([this](std::int64_t at, const std::string& command) { script_.Command(at, command); });
  }
  // The loop's turn at `wall` takes what arrived since the last one.
  void Turn(std::int64_t wall) {
    clock_.HandOver(g_.app(), wall, pending_);
    pending_.clear();
  }
  void At(std::int64_t arrived, std::function<void()> input) { pending_.push_back({arrived, std::move(input)}); }
  void Press(std::int64_t arrived, tk::Control& c, int clicks) {
    At(arrived, [this, &c, clicks] { g_.app().PressMouse(c.OwnerScreen(), Inside(c), clicks); });
  }
  void Release(std::int64_t arrived, tk::Control& c) {
    At(arrived, [this, &c] { g_.app().ReleaseMouse(c.OwnerScreen(), Inside(c)); });
  }
  void Key(std::int64_t arrived, char32_t key) {
    At(arrived, [this, key] { g_.app().TypeChar(key); });
  }
  void End() { script_.End(g_.app().Now()); }

  std::vector<std::string> lines;

 private:
  // Near a corner of the control, not at its centre where a replay presses.
  static tk::Point Inside(tk::Control& c) {
    const tk::Rect r = c.ScreenBounds();
    return {r.left + 2, r.top + r.height - 3};
  }
  GameInFolder& g_;
  tk::ScriptRecorder script_;
  tk::RealTimeClock clock_;
  std::vector<tk::RealTimeClock::Input> pending_;
};

tk::Control& ControlOf(GameInFolder& g, const std::string& screen, const std::string& name) {
  return *g.app().FindScreen(screen)->FindControl(name);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(InputRecording, ARecordedGameReplaysToTheSameTrace) {
  GameInFolder g;
  Player player(g);
  g.game.Start();
  // The About window from the menu, then a press on the menu brings it back
  // to the front before its click.
  tk::Control& about = ControlOf(g, "Form1", "Label5");
  player.Press(310, about, 1);
  player.Turn(330);
  player.Release(395, about);
  player.Press(480, about, 2);  // read in the same turn of the loop
  player.Turn(490);
  player.Release(560, about);
  player.Turn(570);
  ASSERT_TRUE(g.app().FindScreen("About")->Visible());
  tk::Control& missions = ControlOf(g, "Form1", "Label2");
  player.Press(1210, missions, 1);
  player.Turn(1250);
  player.Release(1290, missions);
  player.Turn(1300);
  player.Press(1390, missions, 2);
  player.Release(1460, missions);
  player.Turn(1470);
  // Enemy lines, the F-18, take-off at engine 6; the loop reads the inputs
  // late and at uneven turns.
  const char* clicks[][2] = {{"mision", "Image2"}, {"mision", "Image4"}, {"misionlineas", "Image6"},
                             {"misionlineas", "Image10"}};
  std::int64_t t = 1900;
  for (const auto& [screen, control] : clicks) {
    tk::Control& c = ControlOf(g, screen, control);
    player.Press(t, c, 1);
    player.Release(t + 70, c);
    player.Turn(t + 95);
    t += 400;
  }
  ASSERT_TRUE(g.app().FindScreen("misionlineas1")->Active());
  player.Key(t, U'6');
  // Climbs and dives, read by turns 1 to 40 ms apart, until a missile hits
  // or five seconds have passed.
  for (int i = 0; i < 120 && g.app().Now() < t + 5000; ++i) {
    const char32_t key = (i / 6) % 2 == 0 ? U'a' : U'z';
    player.Key(t + 13 + 41 * i, key);
    player.Turn(t + 13 + 41 * i + 1 + (i * 7) % 40);
  }
  // "s", or OK on the score notice if a missile hit.
  if (g.app().BoxOpen())
    player.At(g.app().Now() + 3, [&] { g.app().PressOk(); });
  else
    player.Key(g.app().Now() + 3, U's');
  player.Turn(g.app().Now() + 10);
  ASSERT_TRUE(g.app().QuitRequested());
  player.End();
  std::vector<std::string> played = g.headless.trace;
  played.push_back(std::to_string(g.app().Now()) + " quit 0");

  const std::string script = Joined(player.lines);
  EXPECT_NE(script.find("\nfocus Form1\n"), std::string::npos) << script;
  EXPECT_NE(script.find("\ndblpress Form1.Label2\n"), std::string::npos) << script;
  const testing_support::ReplayResult replayed = testing_support::RunReplay(script);
  EXPECT_EQ(replayed.exitCode, 0) << replayed.stderrText;
  EXPECT_EQ(Joined(replayed.lines), Joined(played)) << script;
}

// The award screen's name box as a player edits it: typing, editing keys, a
// click where the caret should go, a selection dragged across, a paste of
// what another program put on the clipboard, a copy and its paste. The
// recorded script saves the same record.
TEST(InputRecording, ANameEditedInTheBoxReplaysToTheSameRecord) {
  GameInFolder g;
  std::vector<std::string> lines;
  tk::ScriptRecorder script([&](const std::string& line) { lines.push_back(line); });
  g.app().SetInputSink([&](std::int64_t at, const std::string& command) { script.Command(at, command); });
  testing_support::Autopilot pilot(g);
  pilot.ToTheFlight();
  pilot.DodgeUntilZero(10);
  pilot.DropTheBomb(10);
  ASSERT_TRUE(tarnu::bomba->Visible());
  g.Wait(4000);

  tk::Application& app = g.app();
  tk::Screen& award = *tarnu::bomba;
  const tk::Rect box = tarnu::bomba->Edit1.ScreenBounds();
  const auto at = [&](int x) { return tk::Point{box.left + x, box.top + box.height / 2}; };
  const auto key = [&](tk::Key k, bool shift = false, bool ctrl = false) {
    app.PressKey(k, shift, ctrl);
    g.Wait(120);
  };
  g.Type(U"Pepé Ñu");
  key(tk::Key::Left);
  key(tk::Key::Left);
  key(tk::Key::Backspace);  // the blank
  app.PressMouse(award, at(2), 1);  // the caret to the start
  app.ReleaseMouse(award, at(2));
  g.Type(U"Sr ");
  g.Wait(300);
  app.PressMouse(award, at(2), 1);  // the first letters selected by a drag, then replaced
  app.DragMouse(award, at(14));
  app.ReleaseMouse(award, at(14));
  g.Type(U"Don");
  key(tk::Key::End, true);  // the rest selected, then replaced by a paste
  app.clipboard = "Zoé\tLuz\nsecond line";
  key(tk::Key::V, false, true);
  key(tk::Key::Home);
  key(tk::Key::Delete);
  key(tk::Key::A, false, true);  // all of it copied and pasted after itself
  key(tk::Key::C, false, true);
  key(tk::Key::End);
  key(tk::Key::V, false, true);
  const std::string name = tarnu::bomba->Edit1.Text();
  ASSERT_NE(name.find("ZoéLuz"), std::string::npos) << name;
  ASSERT_EQ(name.substr(0, name.size() / 2), name.substr(name.size() / 2)) << name;
  g.Click(tarnu::bomba->Button1);
  script.End(app.Now());
  const std::string saved = g.Record();

  const std::string recorded = Joined(lines);
  for (const char* command : {"\npress Backspace\n", "\npress shift+End\n", "\nclipboard ZoéLuz\n",
                              "\npress ctrl+V\n", "\nmousedown bomba.Edit1 2 "})
    EXPECT_NE(recorded.find(command), std::string::npos) << command << " in\n" << recorded;
  const testing_support::ReplayResult replayed = testing_support::RunReplay(recorded);
  EXPECT_EQ(replayed.exitCode, 0) << replayed.stderrText;
  std::vector<std::string> played = g.headless.trace;
  played.push_back(std::to_string(app.Now()) + " end");
  EXPECT_EQ(Joined(replayed.lines), Joined(played)) << recorded;
  std::ifstream in(replayed.folder + "/RECORD.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), saved);
}

TEST(InputRecording, WhatNoCommandCanDoIsARemarkAndTheEndIsAWait) {
  std::vector<std::string> lines;
  tk::ScriptRecorder script([&](const std::string& line) { lines.push_back(line); });
  script.Command(0, "focus Form1");
  script.Command(250, "click Form1.Label2");
  script.Command(300, "# a control character was typed: no command does it");
  script.Command(300, "key a");
  script.Command(300, "key a");
  script.End(2300);
  script.End(2300);
  lines.erase(lines.begin());  // the heading remark
  EXPECT_EQ(lines, (std::vector<std::string>{"focus Form1", "wait 250", "click Form1.Label2",
                                             "# a control character was typed: no command does it", "wait 50", "key a",
                                             "key a", "wait 2000"}));
}

}  // namespace
