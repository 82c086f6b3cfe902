// Program start: the application title and the eleven screens, created in
// their fixed order (screens.h) and destroyed in reverse.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tarnu {

class Game {
 public:
  // Names the application and creates every screen (all hidden). Throws
  // tk::StartupError when a sound file cannot be opened.
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Shows the main window, which activates it.
  void Start();

 private:
  std::vector<std::function<void()>> destroyers_;
};

// The start of the game, for the real game, the replay driver and the
// benchmarks alike: the game is made, then `beforeFirstShow` runs (windows
// to open, if any), then the main menu is shown. Throws tk::StartupError.
std::unique_ptr<Game> StartGame(const std::function<void()>& beforeFirstShow = {});

}  // namespace tarnu
