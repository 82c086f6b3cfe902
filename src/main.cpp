// Tarnu: the game in real windows.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cpu_time.h"
#include "platform/files.h"
#include "platform/line_file.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "platform/window_driver.h"
#include "shell/command_line.h"
#include "shell/game.h"
#include "shell/stored_pictures.h"
#include "toolkit/application.h"
#include "toolkit/error.h"
#include "toolkit/script_recorder.h"
#include "tarnu_version.h"

namespace {

// For the start-up benchmark only (bench/README.md): with
// TARNU_EXIT_AFTER_FIRST_FRAME=1 the game writes the moment of its first
// presented frame (the steady clock: CLOCK_MONOTONIC on Linux) and the
// processor time it had used by then on stderr, and ends with 0.
void ExitAfterFirstFrameIfAsked(platform::WindowDriver& driver, tk::Application& app) {
  const char* asked = std::getenv("TARNU_EXIT_AFTER_FIRST_FRAME");
  if (asked == nullptr || std::string_view(asked) != "1") return;
  driver.OnFirstPresent = [&app] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "tarnu: first frame at %lld us, processor %.1f ms\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
                 platform::ProcessCpuMs());
    app.QuitGame(0);
  };
}

// --trace: the replay driver's trace lines on stdout, each as it happens.
// When the reader goes away (a pipe into `head`), the trace stops there and
// the game plays on.
class TracePrinter {
 public:
  void operator()(const std::string& line) {
    if (gone_) return;
    if (std::fputs((line + "\n").c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return;
    gone_ = true;
    std::fprintf(stderr, "tarnu: the trace could not be written on (%s); it stops here, the game goes on\n",
                 std::strerror(errno));
  }

 private:
  bool gone_ = false;
};

// --record FILE: what the player does, as a replay script, line by line.
class Recording {
 public:
  explicit Recording(std::unique_ptr<platform::LineFile> file)
      : file_(std::move(file)), script_([this](const std::string& line) { Write(line); }) {}
  void Attach(tk::Application& app) {
    app.SetInputSink([this](std::int64_t at, const std::string& command) { script_.Command(at, command); });
  }
  void End(std::int64_t at) { script_.End(at); }

 private:
  void Write(const std::string& line) {
    if (failed_ || file_->Write(line)) return;
    failed_ = true;  // the game goes on; the player hears of it once
    std::fprintf(stderr, "tarnu: the recording could not be written on; it ends before this line: %s\n",
                 line.c_str());
  }
  std::unique_ptr<platform::LineFile> file_;
  bool failed_ = false;  // before script_, whose first line is written as it is made
  tk::ScriptRecorder script_;
};

// A recording never goes over the game's own files (the record, the
// pictures, the sounds): true, with the reason on stderr, for one that would.
bool RefusedAsGameFile(const std::string& path) {
  for (const std::string& own : tarnu::GameOwnFiles()) {
    if (!platform::SameFileOrInside(path, own)) continue;
    std::fprintf(stderr,
                 "tarnu: --record %s: that is %s, one of the game's own files; the recording needs a file of its "
                 "own (say partida.replay)\n",
                 path.c_str(), own.c_str());
    return true;
  }
  return false;
}

}  // namespace

// On Windows SDL's headers rename main for SDL2main, which calls it with the
// arguments in UTF-8.
int main(int argc, char* argv[]) {
  std::string error;
  const auto options = tarnu::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "tarnu: %s\n%s\n", error.c_str(), tarnu::kUsage);
    return 2;
  }
  if (options->help) {
    std::printf("%s\n", tarnu::kUsage);
    return 0;
  }
  if (options->version) {
    std::printf("tarnu %s\n", TARNU_VERSION);
    return 0;
  }
  platform::SurviveClosedPipes();
  std::unique_ptr<Recording> recording;
  if (!options->recordPath.empty()) {
    if (RefusedAsGameFile(options->recordPath)) return 2;
    auto file = platform::LineFile::Create(options->recordPath, error);
    if (!file) {
      std::fprintf(stderr, "tarnu: cannot write %s: %s\n", options->recordPath.c_str(), error.c_str());
      return 1;
    }
    recording = std::make_unique<Recording>(std::move(file));
  }
  try {
    platform::SdlSystem sdl(platform::Mode::Windows);
    platform::SdlBackend backend(sdl.Audible());
    tk::Application app(backend);
    TracePrinter trace;
    if (options->trace) app.SetTraceSink([&trace](const std::string& line) { trace(line); });
    if (recording) recording->Attach(app);
    std::unique_ptr<tarnu::Game> game;
    try {
      sdl.StartVideo();
      game = tarnu::StartGame();
    } catch (const tk::StartupError& e) {
      std::fprintf(stderr, "tarnu: %s\n", e.what());
      platform::WindowDriver::ShowStartupFailure(e.what());
      return 1;
    }
    platform::WindowDriver driver(app, backend);
    const tarnu::StoredPicture icon = tarnu::ProgramIcon();
    driver.SetIcon(icon.data, icon.size);
    // The sound device, and SDL2_mixer with it, opens once the menu is on
    // the screen: the player sees it sooner, and the sounds were checked
    // when their players opened, so a damaged one has already stopped the
    // start. The start-up benchmark ends the game at that moment instead.
    driver.OnFirstPresent = [&sdl] { sdl.StartAudio(); };
    ExitAfterFirstFrameIfAsked(driver, app);
    const int code = driver.Run();
    if (recording) recording->End(app.Now());
    if (options->trace) trace(std::to_string(app.Now()) + " quit " + std::to_string(code));
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarnu: %s\n", e.what());
    return 1;
  }
}
