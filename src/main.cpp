// Tarnu: the game in real windows.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cpu_time.h"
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
void PrintTrace(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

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
    if (file_->Write(line) || failed_) return;
    failed_ = true;  // the game goes on; the player hears of it once
    std::fprintf(stderr, "tarnu: the recording could not be written on; it ends before this line: %s\n",
                 line.c_str());
  }
  std::unique_ptr<platform::LineFile> file_;
  tk::ScriptRecorder script_;
  bool failed_ = false;
};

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
  std::unique_ptr<Recording> recording;
  if (!options->recordPath.empty()) {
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
    if (options->trace) app.SetTraceSink(PrintTrace);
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
    if (options->trace) PrintTrace(std::to_string(app.Now()) + " quit " + std::to_string(code));
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarnu: %s\n", e.what());
    return 1;
  }
}
