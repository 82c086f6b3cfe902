// Tarnu in a web page: the same game, one canvas, the browser's frames.
//
// The browser owns the loop: it calls Step once per animation frame, and
// each step hands over the input and every timer due up to now, then shows
// the frame if anything on it changed. While nothing is due for a while the
// loop rests: the next timer or the player's next input wakes it. The page
// records the game as `tarnu --record` does; when the game ends, it says so
// and offers the recording and to play again.
#include <SDL_mixer.h>
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/browser/page_backend.h"
#include "platform/browser/page_driver.h"
#include "platform/sdl_system.h"
#include "replay_runner.h"
#include "replay_script.h"
#include "shell/game.h"
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/screen.h"
#include "toolkit/script_recorder.h"

namespace {

struct Session {
  platform::SdlSystem sdl{platform::Mode::Windows};
  platform::PageBackend backend{sdl.Audible()};
  tk::Application app{backend};
  std::unique_ptr<tarnu::Game> game;
  std::unique_ptr<platform::PageDriver> driver;
  // A replay script given in the page's address, played first.
  std::unique_ptr<replay::ScriptPlayer> script;
  // The sound device opens in the step after the first frame's.
  bool audioDue = false;
  // ?trace=1: the game's trace on the console, as `tarnu --trace` prints it.
  bool tracing = false;
  // Whether a flight is on show, as the page was last told.
  bool flightShown = false;
  // Where the player's typing goes on the canvas, as the page was last told.
  std::optional<tk::Rect> typingPlace;
  // Whether a sound plays, as the page's sound output was last told.
  bool soundPlays = false;
  // What the player does, as a replay script; none for a game a script drives.
  std::unique_ptr<tk::ScriptRecorder> recorder;
};

Session* g_session = nullptr;

// The page's own end page, with the reason the game could not start.
EM_JS(void, ShowStartFailure, (const char* message), { Module.showStartFailure(UTF8ToString(message)); });

// The loop rests; the page wakes it after `ms` (none: never) or at the next
// input. A paused loop lets go of what keeps the program running (its runner
// ends, and with nothing else held the program would end): the rest holds it.
EM_JS(void, RestFor, (double ms), {
  runtimeKeepalivePush();
  Module.rest(ms);
});

// The browser's sound output runs (and costs a few percent of a core) even
// when it plays silence: it is suspended while no sound plays and goes on when
// one starts. (Before the player's first click or key the browser keeps it
// suspended anyway.)
EM_JS(void, KeepSoundOutput, (int on), {
  const output = Module.SDL2 && Module.SDL2.audioContext;
  if (!output) return;
  if (on && output.state === 'suspended') output.resume().catch(() => {});
  if (!on && output.state === 'running') output.suspend().catch(() => {});
});

// The page keeps the screen awake while a flight is on show.
EM_JS(void, TellFlightShown, (int on), { Module.flightShown(on !== 0); });

// The screens where the player flies.
constexpr std::string_view kFlightScreens[] = {"Form3", "misionlineas1", "misioncanon1"};

void WatchFlight(Session& s) {
  bool shown = false;
  for (const tk::Screen* screen : s.app.StackingOrder())
    for (std::string_view flight : kFlightScreens) shown = shown || (screen->Visible() && screen->Name() == flight);
  if (shown != s.flightShown) TellFlightShown(shown ? 1 : 0);
  s.flightShown = shown;
}

// The page keeps a text field over the box the player types into, so that a
// touch on it brings up the screen's keyboard; a width of 0: no such box.
EM_JS(void, TellTypingPlace, (int left, int top, int width, int height), {
  Module.typingPlace(width > 0 ? { left: left, top: top, width: width, height: height } : null);
});

void WatchTyping(Session& s) {
  std::optional<tk::Rect> place = s.app.TypingPlace();
  constexpr tk::Rect kArea = platform::PageDriver::kGameArea;
  if (place) place = place->Offset(-kArea.left, -kArea.top).Intersect({0, 0, kArea.width, kArea.height});
  if (place && place->Empty()) place.reset();
  if (place == s.typingPlace) return;
  s.typingPlace = place;
  if (place)
    TellTypingPlace(place->left, place->top, place->width, place->height);
  else
    TellTypingPlace(0, 0, 0, 0);
}

// Each line of the recording goes to the page as it is made, as the desktop
// hands each to the system at once: a game stopped by a fault keeps its script.
EM_JS(void, RecordLine, (const char* line), { Module.recordLine(UTF8ToString(line)); });

void PrintTrace(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// The page's own end: the trace finished, everything closed down, as on the desktop.
void End(int code) {
  if (g_session != nullptr && g_session->recorder) g_session->recorder->End(g_session->app.Now());
  if (g_session != nullptr && g_session->tracing)
    PrintTrace(std::to_string(g_session->app.Now()) + " quit " + std::to_string(code));
  delete g_session;
  g_session = nullptr;
  emscripten_cancel_main_loop();
  emscripten_force_exit(code);
}

// The browser's frames go on while the game has something to do within a
// frame or two: a timer due, a script to play, a pad to ask, the player's
// files or the sound device to come, a sound playing. Otherwise the loop rests until a frame
// before the next timer (the timer still fires at its own time: the game's
// time is its due time), or until the player's next input.
void RestWhileIdle(Session& s) {
  constexpr std::int64_t kFrameMs = 20;
  // A sound playing keeps the frames going, so that its end is seen.
  const bool plays = Mix_Playing(-1) > 0;
  if (plays != s.soundPlays) KeepSoundOutput(plays ? 1 : 0);
  s.soundPlays = plays;
  if (s.script || s.audioDue || plays || !platform::PageBackend::PlayerFilesIn()) return;
  const std::int64_t idle = s.driver->IdleFor();
  if (idle <= 2 * kFrameMs) return;
  emscripten_pause_main_loop();
  KeepSoundOutput(0);  // the browser may have started it on the player's first click
  RestFor(idle >= tk::RealTimeClock::kForever ? -1.0 : static_cast<double>(idle - kFrameMs));
}

void Step() {
  Session& s = *g_session;
  if (std::exchange(s.audioDue, false)) s.sdl.StartAudio();
  if (!platform::PageBackend::PlayerFilesIn()) {
    // The record is not in from the browser's storage yet: the game is shown
    // but handed nothing, so no click can reach a screen that reads it. The
    // timers due meanwhile fire at the next step, in order, as after a late frame.
    s.driver->Present();
  } else if (s.script) {
    if (!s.script->PlayNext()) {
      s.script.reset();
      s.driver->ContinueFrom(s.app.Now());
    }
    s.driver->ShowOnly();
  } else {
    s.driver->Step();
  }
  if (s.app.QuitRequested()) {
    if (s.flightShown) TellFlightShown(0);
    if (s.typingPlace) TellTypingPlace(0, 0, 0, 0);
    End(s.app.ExitCode());
    return;
  }
  WatchFlight(s);
  WatchTyping(s);
  RestWhileIdle(s);
}

// For the start-up benchmark (bench/README.md): with
// TARNU_EXIT_AFTER_FIRST_FRAME=1 the game writes the moment of its first
// frame on stderr (the page's clock: milliseconds since navigation) and ends.
void ExitAfterFirstFrameIfAsked(Session& s) {
  const char* asked = std::getenv("TARNU_EXIT_AFTER_FIRST_FRAME");
  if (asked == nullptr || std::string_view(asked) != "1") return;
  s.driver->OnFirstPresent = [&s] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "tarnu: first frame at %lld us\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    s.app.QuitGame(0);
  };
}

// TARNU_REPLAY_SCRIPT: the page fetched a script to play first.
void PlayScriptIfGiven(Session& s) {
  const char* path = std::getenv("TARNU_REPLAY_SCRIPT");
  if (path == nullptr) return;
  std::ifstream in(path, std::ios::binary);
  std::optional<replay::ParseError> error;
  auto commands = replay::ParseScript(in, error);
  if (error) {
    std::fprintf(stderr, "tarnu: replay script line %d: %s\n", error->line, error->message.c_str());
    return;
  }
  s.app.SetTraceSink(PrintTrace);
  s.script = std::make_unique<replay::ScriptPlayer>(std::move(commands), std::cout, std::cerr);
}

// The player's game, written down for "Descargar el vuelo". A game a replay
// script drives is that script's, not the player's: not recorded.
void RecordIfPlayed(Session& s) {
  if (s.script) return;
  s.recorder = std::make_unique<tk::ScriptRecorder>([](const std::string& line) { RecordLine(line.c_str()); },
                                                    "in the web page");
  s.app.SetInputSink([&s](std::int64_t at, const std::string& command) { s.recorder->Command(at, command); });
}

}  // namespace

int main() {
  try {
    g_session = new Session;
    Session& s = *g_session;
    const char* trace = std::getenv("TARNU_TRACE");
    s.tracing = trace != nullptr && std::string_view(trace) == "1";
    if (s.tracing) s.app.SetTraceSink(PrintTrace);
    PlayScriptIfGiven(s);
    RecordIfPlayed(s);
    s.sdl.StartVideo();
    s.game = tarnu::StartGame();
    s.driver = std::make_unique<platform::PageDriver>(s.app, s.backend);
    // The sound device opens once the menu is on show, in a later frame: the
    // browser takes a long moment to make a page's first AudioContext (its
    // audio service starts), and plays no sound before the player's first
    // click or key anyway. The sounds were read and checked when their
    // players opened; they play from then on.
    s.driver->OnFirstPresent = [&s] { s.audioDue = true; };
    ExitAfterFirstFrameIfAsked(s);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarnu: %s\n", e.what());
    ShowStartFailure(e.what());
    End(1);
    return 1;
  }
  // The first frame at once, as the desktop game shows its menu; the next
  // ones on the browser's frames.
  emscripten_set_main_loop(Step, 0, false);
  Step();
  return 0;
}
