// Tarnu: the game in real windows.
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/sdl_backend.h"
#include "platform/sdl_system.h"
#include "platform/window_driver.h"
#include "shell/game.h"
#include "shell/stored_pictures.h"
#include "toolkit/application.h"
#include "toolkit/error.h"

int main() {
  try {
    platform::SdlSystem sdl(platform::Mode::Windows);
    platform::SdlBackend backend(sdl.AudioAvailable());
    tk::Application app(backend);
    app.SetTitle("Tarnu");
    std::unique_ptr<tarnu::Game> game;
    try {
      game = std::make_unique<tarnu::Game>();
    } catch (const tk::StartupError& e) {
      std::fprintf(stderr, "tarnu: %s\n", e.what());
      platform::WindowDriver::ShowStartupFailure(e.what());
      return 1;
    }
    platform::WindowDriver driver(app, backend);
    const tarnu::StoredPicture icon = tarnu::ProgramIcon();
    driver.SetIcon(icon.data, icon.size);
    game->Start();
    return driver.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarnu: %s\n", e.what());
    return 1;
  }
}
