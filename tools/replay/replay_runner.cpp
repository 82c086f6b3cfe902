/*
 * Turns parsed commands into calls on the running application and writes notes, printed values and
 * the ending as lines headed by the game time. Run sets up SDL, the application, its hooks and the
 * game in that order, then hands the commands to a Runner until the script ends, the game quits or
 * a name is unknown. ScriptPlayer drives the same Runner in slices, on a game that already exists,
 * and pauses after a wait. Headless, waits and pad lines act on the application directly; with a
 * RealtimeSession they go through it.
 */
#include "replay_runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "platform/cpu_time.h"
#include "platform/desktop_shot.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "realtime_session.h"
#include "shell/game.h"
#include "toolkit/application.h"
#include "toolkit/control.h"
#include "toolkit/error.h"
#include "toolkit/pad_input.h"
#include "toolkit/quote.h"
#include "toolkit/screen.h"
#include "toolkit/script_recorder.h"
#include "toolkit/sound_player.h"
#include "toolkit/text_layout.h"
#include "toolkit/timer.h"

namespace replay {

namespace {

// Thrown when a command names a screen, control or variable the game does not have. Run and
// PlayNext catch it and add the script's line number, which the Runner's lookups do not know.
struct UnknownName {
  std::string message;
};

// Keeps no application of its own: app() asks for the current one at each use, so one must exist
// whenever a command runs.
class Runner {
 public:
  Runner(std::ostream& out, RealtimeSession* realtime) : out_(out), realtime_(realtime) {}

  // Executes one command; returns false once the game has ended.
  bool Execute(const Command& c);
  void Line(const std::string& text) { out_ << app().Now() << ' ' << text << '\n'; }
  tk::Application& app() { return tk::App(); }

 private:
  tk::Screen& ScreenNamed(const std::string& name);
  std::pair<tk::Screen*, tk::Control*> ControlNamed(const std::string& dotted);
  // Presses and releases the mouse on a control: one press for each entry
  // of `clicks`, the window system's click count of that press.
  void Mouse(const Command& command, std::initializer_list<int> clicks);
  // mousedown, mousedrag, mouseup: one part of a click, as a recording writes it.
  void HeldMouse(const Command& command);
  // The point `onControl` of c on its screen; a note when a player's mouse
  // there would not reach c.
  tk::Point Reach(tk::Screen& s, tk::Control& c, tk::Point onControl);
  void Print(const std::string& what);
  void Pad(const Command& c);

  std::ostream& out_;
  RealtimeSession* realtime_;  // null: headless, on the virtual clock
  // Headless, the `pad` lines go straight to the pad mapping, as one pad.
  std::unique_ptr<tk::PadInput> pad_;
};

void Runner::Pad(const Command& c) {
  if (realtime_) {
    std::string error;
    if (!realtime_->Pad(c, error)) Line("note the pad did nothing: " + error);
    return;
  }
  // Made at the first pad line, so a script without one leaves the mapping out altogether.
  if (!pad_) pad_ = std::make_unique<tk::PadInput>(app());
  switch (c.padAction) {
    case PadAction::Down: pad_->Press(0, c.padButton); break;
    case PadAction::Up: pad_->Release(0, c.padButton); break;
    case PadAction::Press:
      pad_->Press(0, c.padButton);
      // The press may have ended the game, and then the release is not sent.
      if (!app().QuitRequested()) pad_->Release(0, c.padButton);
      break;
    case PadAction::Axis: pad_->Move(0, c.padAxis, static_cast<int>(c.number)); break;
    case PadAction::Plug: break;  // headless, the pad is there from the start
    case PadAction::Unplug: pad_->Unplug(0); break;
  }
}

tk::Screen& Runner::ScreenNamed(const std::string& name) {
  tk::Screen* s = app().FindScreen(name);
  if (s == nullptr) throw UnknownName{"unknown screen \"" + name + "\""};
  return *s;
}

std::pair<tk::Screen*, tk::Control*> Runner::ControlNamed(const std::string& dotted) {
  // The first dot splits the name, so "Main.Ok.x" means control "Ok.x" on screen "Main".
  const std::size_t dot = dotted.find('.');
  tk::Screen& s = ScreenNamed(dotted.substr(0, dot));
  tk::Control* c = s.FindControl(dotted.substr(dot + 1));
  if (c == nullptr) throw UnknownName{"unknown control \"" + dotted + "\""};
  return {&s, c};
}

// The notes stop nothing: the caller still sends the mouse to the point returned here. A control
// at 40, 60 with the point 5, 3 on it gives 45, 63.
tk::Point Runner::Reach(tk::Screen& s, tk::Control& c, tk::Point onControl) {
  const tk::Rect r = c.ScreenBounds();
  const tk::Point p{r.left + onControl.x, r.top + onControl.y};
  const std::string name = s.Name() + "." + c.Name();
  if (app().BoxOpen()) {
    Line("note a box is open: it takes nothing but its own input");
  } else if (!s.Visible()) {
    Line("note " + s.Name() + " is hidden");
  } else {
    tk::Control* hit = app().ControlAt(s, p);
    if (hit != &c) Line("note the mouse reaches " + s.Name() + (hit ? "." + hit->Name() : "") + ", not " + name);
  }
  return p;
}

void Runner::Mouse(const Command& command, std::initializer_list<int> clicks) {
  auto [s, c] = ControlNamed(command.argument);
  const tk::Rect r = c->ScreenBounds();
  // The halves are whole numbers: a control 75 wide at left 40 is pressed at 40 + 37 = 77.
  const tk::Point centre{r.width / 2, r.height / 2};
  const tk::Point p = Reach(*s, *c, command.atPoint ? command.pressed : centre);
  const tk::Point released = command.atPoint ? command.released : centre;
  // Both points are worked out before the first press, so they stay put even if a handler moves
  // the control in between.
  const tk::Point q{r.left + released.x, r.top + released.y};
  for (int count : clicks) {
    // An earlier press of the same list may have ended the game, and then the rest is dropped.
    if (app().QuitRequested()) break;
    app().PressMouse(*s, p, count, command.shift);
    // A drag is sent only when the mouse is let go elsewhere; a plain click is just a press and a
    // release.
    if (q.x != p.x || q.y != p.y) app().DragMouse(*s, q);
    app().ReleaseMouse(*s, q);
  }
}

void Runner::HeldMouse(const Command& command) {
  auto [s, c] = ControlNamed(command.argument);
  if (command.verb == Verb::MouseDown) {
    // The button stays down after this, until a later mouseup command lets it go.
    app().PressMouse(*s, Reach(*s, *c, command.pressed), 1, command.shift);
    return;
  }
  // Only a note: the drag or release goes out all the same, to the screen named in the command.
  if (app().PressedControl() != c) Line("note the mouse is not held on " + command.argument);
  const tk::Rect r = c->ScreenBounds();
  // Let go over another window: far from every control.
  const tk::Point p = command.atPoint ? tk::Point{r.left + command.pressed.x, r.top + command.pressed.y}
                                      : tk::Point{-(1 << 20), -(1 << 20)};
  if (command.verb == Verb::MouseDrag)
    app().DragMouse(*s, p);
  else
    app().ReleaseMouse(*s, p);
}

void Runner::Print(const std::string& what) {
  const std::size_t dot = what.find('.');
  if (dot == std::string::npos) {
    // A name without a dot is tried as a screen first, so a screen hides a variable of the same
    // name.
    if (tk::Screen* s = app().FindScreen(what)) {
      const tk::Rect b = s->LayoutBounds();
      std::ostringstream line;
      line << what << " visible=" << s->Visible() << " active=" << s->Active() << " left=" << b.left
           << " top=" << b.top << " width=" << b.width << " height=" << b.height;
      Line(line.str());
      return;
    }
    std::string value;
    if (!app().ReadVariable(what, value)) throw UnknownName{"unknown screen or variable \"" + what + "\""};
    Line(what + "=" + value);
    return;
  }
  tk::Screen& s = ScreenNamed(what.substr(0, dot));
  const std::string name = what.substr(dot + 1);
  // Timers are tried first, then sound players, then controls; the first kind that knows the name
  // is the one printed.
  if (tk::Timer* t = s.FindTimer(name)) {
    Line(what + " enabled=" + std::to_string(t->Enabled()) + " interval=" + std::to_string(t->Interval()));
    return;
  }
  if (tk::SoundPlayer* p = s.FindPlayer(name)) {
    Line(what + " enabled=" + std::to_string(p->Enabled()));
    return;
  }
  tk::Control* c = s.FindControl(name);
  if (c == nullptr) throw UnknownName{"unknown control \"" + what + "\""};
  std::ostringstream line;
  line << what << " left=" << c->Left() << " top=" << c->Top() << " width=" << c->Width()
       << " height=" << c->Height() << " visible=" << c->Visible() << c->Describe();
  Line(line.str());
}

bool Runner::Execute(const Command& c) {
  switch (c.verb) {
    case Verb::Wait:
      if (realtime_)
        realtime_->Wait(c.number);
      else
        app().RunTimersUntil(app().Now() + c.number);
      break;
    case Verb::Click: Mouse(c, {1}); break;
    // Two whole clicks, with the counts 1 and 2. dblpress sends the second one alone.
    case Verb::DblClick: Mouse(c, {1, 2}); break;
    case Verb::DblPress: Mouse(c, {2}); break;
    case Verb::MouseDown:
    case Verb::MouseDrag:
    case Verb::MouseUp: HeldMouse(c); break;
    case Verb::Press: app().PressKey(c.key, c.shift, c.ctrl); break;
    case Verb::Clipboard: app().clipboard = tk::ToUtf8(c.text); break;
    case Verb::Key:
    case Verb::Type:
      for (char32_t ch : c.text) {
        // Any character may end the game, and the rest of the text must not reach it then.
        if (app().QuitRequested()) break;
        app().TypeChar(ch);
      }
      break;
    case Verb::Ok:
      if (!app().BoxOpen()) Line("note no box is open");
      app().PressOk();
      break;
    case Verb::Close: app().CloseWindow(ScreenNamed(c.argument)); break;
    case Verb::Focus: app().BringToFront(ScreenNamed(c.argument)); break;
    case Verb::Quit: app().EndAsked(); break;
    case Verb::Print: Print(c.argument); break;
    case Verb::Pad: Pad(c); break;
    case Verb::Shot: {
      std::string error;
      // The cast is unchecked, so the application must have been built on an SdlBackend, as Run
      // does.
      if (!platform::SaveDesktopShot(app(), static_cast<platform::SdlBackend&>(app().GetBackend()), c.argument,
                                     error))
        Line("note the picture could not be written: " + error);
      break;
    }
  }
  return !app().QuitRequested();
}

// --timing: the game time a headless run covered against the wall time (and
// the processor time) it took from the first command on, and the start-up.
class Stopwatch {
 public:
  void GameStarted() {
    started_ = Clock::now();
    startedCpu_ = CpuMs();
  }
  void Report(std::ostream& err, std::int64_t gameMs) const {
    const double startMs = Milliseconds(begun_, started_);
    const double runMs = Milliseconds(started_, Clock::now());
    const double runCpuMs = CpuMs() - startedCpu_;
    // The divisors below are held to at least 0.001 ms, so a run too short to measure does not
    // divide by zero. For example, 60000 ms of game time in 20 ms prints as 3000x.
    const double game = static_cast<double>(gameMs);
    char line[240];
    std::snprintf(line, sizeof line,
                  "tarnu-replay --timing: %.1f s of game time in %.2f ms (%.0fx real time), processor %.2f ms "
                  "(%.0fx); start-up %.2f ms\n",
                  game / 1000.0, runMs, game / std::max(runMs, 1e-3), runCpuMs, game / std::max(runCpuMs, 1e-3),
                  startMs);
    err << line;
  }

 private:
  using Clock = std::chrono::steady_clock;
  static double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
  }
  static double CpuMs() { return platform::ProcessCpuMs(); }
  // Set as the object is made, which is why Run makes its Stopwatch before anything else: the
  // start-up figure then includes SDL.
  Clock::time_point begun_ = Clock::now();
  // Copies begun_, so it has to stay declared after it.
  Clock::time_point started_ = begun_;
  double startedCpu_ = 0;
};

}  // namespace

int Run(const std::vector<Command>& script, std::ostream& out, std::ostream& err, const RunOptions& options) {
  Stopwatch stopwatch;
  platform::SdlSystem sdl(options.realtime ? platform::Mode::Windows : platform::Mode::Headless);
  if (options.realtime) {
    sdl.StartAudio();
    sdl.StartVideo();
  }
  platform::SdlBackend backend(sdl.Audible());
  tk::Application app(backend);
  std::unique_ptr<RealtimeSession> realtime;
  // Declared after app and before game: the game goes first at the end, then the session, which
  // can still clear its hooks on a live application.
  if (options.realtime) realtime = std::make_unique<RealtimeSession>(app);
  Runner runner(out, realtime.get());
  app.SetTraceSink([&out](const std::string& line) { out << line << '\n'; });
  // --record: what the commands became for the game (a pad's keys and clicks).
  // Each line is handed to the system at once, as the game's own recorder
  // does: in real windows the player may go on after the script, and a
  // replay that crashes still leaves what led there.
  std::ofstream recordFile;
  // Writes through recordFile, so it is declared after it and destroyed before it.
  std::unique_ptr<tk::ScriptRecorder> recorder;
  if (!options.record.empty()) {
    recordFile.open(options.record, std::ios::binary);
    if (!recordFile) {
      err << "tarnu-replay: cannot write " << options.record << '\n';
      return 2;
    }
    recorder = std::make_unique<tk::ScriptRecorder>(
        [&recordFile](const std::string& line) { recordFile << line << '\n' << std::flush; });
    app.SetInputSink([&recorder](std::int64_t at, const std::string& command) { recorder->Command(at, command); });
  }

  std::unique_ptr<tarnu::Game> game;
  try {
    game = tarnu::StartGame([&] {
      if (realtime) realtime->OpenWindows(backend);
    });
  } catch (const tk::StartupError& e) {
    // A failed start belongs to the trace: it goes to out as an error line and a quit line, not to
    // err.
    runner.Line("error " + tk::Quote(e.what()));
    runner.Line("quit 1");
    return 1;
  }
  stopwatch.GameStarted();
  for (const Command& c : script) {
    // Asked before each command, since the previous one, a wait included, may have ended the game.
    if (app.QuitRequested()) break;
    try {
      runner.Execute(c);
    } catch (const UnknownName& e) {
      // The trace so far goes out before the message, which keeps the two in order on a shared
      // terminal. This return also skips the reports and the closing line below.
      out.flush();
      err << "line " << c.line << ": " << e.message << '\n';
      return 2;
    }
  }
  if (realtime) realtime->Report(err);
  if (recorder) recorder->End(app.Now());
  // With both options set, the session's own summary is the only one written.
  if (options.timing && !realtime) stopwatch.Report(err, app.Now());
  // The last line tells how the run ended: "quit" with the game's exit code, which is also
  // returned, or "end" with 0 when the script ran out first.
  if (app.QuitRequested()) {
    runner.Line("quit " + std::to_string(app.ExitCode()));
    return app.ExitCode();
  }
  runner.Line("end");
  return 0;
}

struct ScriptPlayer::State {
  State(std::vector<Command> s, std::ostream& o, std::ostream& e) : script(std::move(s)), out(o), err(e) {}
  std::vector<Command> script;
  std::ostream& out;
  std::ostream& err;
  // Built from out, so out must stay declared above it. The null session puts waits on the virtual
  // clock.
  Runner runner{out, nullptr};
  std::size_t next = 0;
  bool over = false;
};

ScriptPlayer::ScriptPlayer(std::vector<Command> script, std::ostream& out, std::ostream& err)
    : state_(std::make_unique<State>(std::move(script), out, err)) {}

ScriptPlayer::~ScriptPlayer() = default;

bool ScriptPlayer::PlayNext() {
  State& s = *state_;
  while (!s.over && s.next < s.script.size()) {
    // The index moves on before the command runs, so a later call does not play it again.
    const Command& c = s.script[s.next++];
    if (tk::App().QuitRequested()) break;
    try {
      s.runner.Execute(c);
    } catch (const UnknownName& e) {
      s.out.flush();
      s.err << "line " << c.line << ": " << e.message << '\n';
      s.over = true;
      return false;
    }
    // Returns true even when this wait was the last command or ended the game; the next call finds
    // that out. With click, wait, ok, the first call plays the click and the wait, and the second
    // plays ok, writes "end" and returns false.
    if (c.verb == Verb::Wait) return true;
  }
  // The flag over keeps "end" from being written twice if the caller goes on after false. After a
  // quit no closing line is written here.
  if (!s.over && !tk::App().QuitRequested()) s.runner.Line("end");
  s.over = true;
  s.out.flush();
  return false;
}

}  // namespace replay
