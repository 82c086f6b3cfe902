// The mouse held down while other things happen, recorded as the player's
// hand did it: keys typed between the press and the release, a drag out of
// a control and back, a release over another control or over no window, a
// box opening under a held button, the system ending the game mid-flight.
// Each recorded script, replayed, prints the same trace and saves the same
// record as the game that was played.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "case_name.h"
#include "game_in_folder.h"
#include "lines_autopilot.h"
#include "records/award_screen.h"
#include "records/records_screen.h"
#include "replay_harness.h"
#include "shell/screens.h"
#include "toolkit/keys.h"
#include "toolkit/script_recorder.h"

namespace {

using testing_support::GameInFolder;

// The player's hand on the game: each step takes a little game time.
class Hand {
 public:
  explicit Hand(GameInFolder& g) : g_(g) {}
  tk::Application& app() { return g_.app(); }
  // A point on control c's coordinates, on its screen.
  static tk::Point On(tk::Control& c, int x, int y) {
    const tk::Rect r = c.ScreenBounds();
    return {r.left + x, r.top + y};
  }
  void Down(tk::Control& c, int x, int y) { Then([&] { app().PressMouse(c.OwnerScreen(), On(c, x, y), 1); }); }
  void Drag(tk::Control& c, int x, int y) { Then([&] { app().DragMouse(c.OwnerScreen(), On(c, x, y)); }); }
  void Up(tk::Control& c, int x, int y) { Then([&] { app().ReleaseMouse(c.OwnerScreen(), On(c, x, y)); }); }
  void Click(tk::Control& c) {
    Down(c, 5, 5);
    Up(c, 5, 5);
  }
  void DoubleClick(tk::Control& c) {
    Click(c);
    Then([&] { app().PressMouse(c.OwnerScreen(), On(c, 5, 5), 2); });
    Up(c, 5, 5);
  }
  void Key(tk::Key k) { Then([&] { app().PressKey(k); }); }
  void Type(std::u32string_view text) {
    for (char32_t c : text) Then([&] { app().TypeChar(c); });
  }
  void Then(const std::function<void()>& input) {
    input();
    g_.Wait(37);
  }

 private:
  GameInFolder& g_;
};

void OpenRecords(GameInFolder& g, Hand& hand) {
  g.game.Start();
  g.Wait(300);
  hand.DoubleClick(*tarnu::Form1->FindControl("Label3"));
  ASSERT_TRUE(tarnu::Records->Active());
}

void ToTheAward(GameInFolder& g) {
  testing_support::Autopilot pilot(g);
  pilot.ToTheFlight();
  pilot.DodgeUntilZero(10);
  pilot.DropTheBomb(10);
  ASSERT_TRUE(tarnu::bomba->Visible());
  g.Wait(4000);
}

// A saved record, so that the records window opens without an error box.
constexpr const char* kSavedRecord = "printf 'Ana Estrella P\\372rpura\\r\\n' > RECORD.TXT";

struct HeldCase {
  const char* what;
  // Plays the game; checks what the player saw on the way.
  std::function<void(GameInFolder&, Hand&)> play;
  // A shell command run in the folder before the game starts, both times.
  const char* prepare = "";
};

const HeldCase kHeldCases[] = {
    {"enter_while_cerrar_is_held",
     [](GameInFolder& g, Hand& hand) {
       OpenRecords(g, hand);
       tk::Control& close = tarnu::Records->Button1;
       hand.Down(close, 10, 10);
       hand.Key(tk::Key::Enter);  // the pressed button has the focus: it closes the window
       hand.Up(close, 10, 10);
       EXPECT_FALSE(tarnu::Records->Visible());
     },
     kSavedRecord},
    {"tab_then_the_record_line_held_and_enter",
     [](GameInFolder& g, Hand& hand) {
       OpenRecords(g, hand);
       hand.Key(tk::Key::Tab);  // "Cerrar" takes the focus...
       hand.Down(tarnu::Records->Edit2, 20, 5);  // ...and the line takes it back
       hand.Key(tk::Key::Enter);
       hand.Up(tarnu::Records->Edit2, 20, 5);
       EXPECT_TRUE(tarnu::Records->Visible());
     },
     kSavedRecord},
    {"drag_out_of_cerrar_and_back",
     [](GameInFolder& g, Hand& hand) {
       OpenRecords(g, hand);
       tk::Control& close = tarnu::Records->Button1;
       hand.Down(close, 10, 10);
       hand.Drag(close, -40, 10);
       hand.Drag(close, 30, 60);
       hand.Drag(close, 12, 11);
       hand.Up(close, 12, 11);
       EXPECT_FALSE(tarnu::Records->Visible());
     },
     kSavedRecord},
    {"cerrar_let_go_over_the_record_line_then_enter",
     [](GameInFolder& g, Hand& hand) {
       OpenRecords(g, hand);
       tk::Control& close = tarnu::Records->Button1;
       hand.Down(close, 10, 10);
       hand.Up(close, 10, -100);  // over the line: no click
       EXPECT_TRUE(tarnu::Records->Visible());
       hand.Key(tk::Key::Enter);  // the button pressed still has the focus
       EXPECT_FALSE(tarnu::Records->Visible());
     },
     kSavedRecord},
    {"cerrar_let_go_over_no_window",
     [](GameInFolder& g, Hand& hand) {
       OpenRecords(g, hand);
       tk::Control& close = tarnu::Records->Button1;
       hand.Down(close, 10, 10);
       hand.Drag(close, -300, 500);
       hand.Up(close, -300, 500);
       EXPECT_TRUE(tarnu::Records->Visible());
       hand.Type(U" ");  // a blank on the focused button: nothing
     },
     kSavedRecord},
    {"q_typed_while_the_name_box_is_held_at_its_start",
     [](GameInFolder& g, Hand& hand) {
       ToTheAward(g);
       tk::Edit& name = tarnu::bomba->Edit1;
       hand.Type(U"Pepe");
       hand.Down(name, 3, 10);
       hand.Type(U"Q");
       hand.Up(name, 3, 10);
       EXPECT_EQ(name.Text(), "QPepe");
       hand.Click(tarnu::bomba->Button1);
     }},
    {"selection_dragged_past_the_left_edge_of_a_scrolled_name",
     [](GameInFolder& g, Hand& hand) {
       ToTheAward(g);
       tk::Edit& name = tarnu::bomba->Edit1;
       hand.Type(U"Capitán Aurelio Buendía de Macondo");
       hand.Down(name, 120, 10);
       for (int x : {100, 60, 20, -5, -5, -5, -30, -30, 8}) hand.Drag(name, x, 10);
       hand.Up(name, 8, 10);
       hand.Type(U"X");
       hand.Click(tarnu::bomba->Button1);
     }},
    {"guardar_held_and_enter_opens_an_error_box",
     [](GameInFolder& g, Hand& hand) {
       ToTheAward(g);
       hand.Type(U"Ana");
       tk::Control& save = tarnu::bomba->Button1;
       hand.Down(save, 10, 10);
       hand.Key(tk::Key::Enter);  // saves: the record cannot be written
       EXPECT_TRUE(g.app().BoxOpen());
       hand.Up(save, 10, 10);  // the box takes no mouse
       hand.Key(tk::Key::Enter);
       hand.Type(U"B");  // on the button still: nothing
     },
     "mkdir RECORD.TXT.tmp"},
    {"the_system_ends_the_game_during_a_flight",
     [](GameInFolder& g, Hand&) {
       testing_support::Autopilot pilot(g);
       pilot.ToTheFlight();
       pilot.DodgeUntilZero(10);
       g.Wait(1234);
       g.app().EndAsked();
       EXPECT_TRUE(g.app().QuitRequested());
     }},
};

class HeldMouseRecording : public testing::TestWithParam<HeldCase> {};

TEST_P(HeldMouseRecording, ReplaysToTheSameTraceAndRecord) {
  const HeldCase& c = GetParam();
  GameInFolder g;
  if (*c.prepare) {
    ASSERT_EQ(std::system(c.prepare), 0);
  }
  std::string script;
  tk::ScriptRecorder recorder([&](const std::string& line) { script += line + "\n"; });
  g.app().SetInputSink([&](std::int64_t at, const std::string& command) { recorder.Command(at, command); });
  Hand hand(g);
  c.play(g, hand);
  if (HasFatalFailure()) return;
  recorder.End(g.app().Now());
  std::vector<std::string> played = g.headless.trace;
  played.push_back(std::to_string(g.app().Now()) +
                   (g.app().QuitRequested() ? " quit " + std::to_string(g.app().ExitCode()) : " end"));

  const testing_support::ReplayResult replayed = testing_support::RunReplay(script, c.prepare);
  EXPECT_EQ(replayed.exitCode, g.app().ExitCode()) << replayed.stderrText;
  EXPECT_EQ(replayed.lines, played) << script;
  EXPECT_EQ(testing_support::ReadBytes(replayed.folder + "/RECORD.TXT"), g.Record()) << script;
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldMouseRecording, testing::ValuesIn(kHeldCases), testing_support::NamedByWhat());

}  // namespace
