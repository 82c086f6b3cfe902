// Tarnu: the game in real windows.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "platform/window_driver.h"
#include "shell/game.h"
#include "shell/stored_pictures.h"
#include "toolkit/application.h"
#include "toolkit/error.h"

namespace {

// For the start-up benchmark only (bench/README.md): with
// TARNU_EXIT_AFTER_FIRST_FRAME=1 the game writes the moment of its first
// presented frame (the steady clock: CLOCK_MONOTONIC on Linux) on stderr and
// ends with 0.
void ExitAfterFirstFrameIfAsked(platform::WindowDriver& driver, tk::Application& app) {
  const char* asked = std::getenv("TARNU_EXIT_AFTER_FIRST_FRAME");
  if (asked == nullptr || std::string_view(asked) != "1") return;
  driver.OnFirstPresent = [&app] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "tarnu: first frame at %lld us\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    app.QuitGame(0);
  };
}

}  // namespace

// The arguments are not used; they are declared because on Windows SDL's
// headers rename main for SDL2main, which calls it with both.
int main(int /*argc*/, char* /*argv*/[]) {
  try {
    platform::SdlSystem sdl(platform::Mode::Windows);
    platform::SdlBackend backend(sdl.AudioAvailable());
    tk::Application app(backend);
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
    ExitAfterFirstFrameIfAsked(driver, app);
    return driver.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarnu: %s\n", e.what());
    return 1;
  }
}
