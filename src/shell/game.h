// Program start: the application title and the eleven screens, created in
// their fixed order and destroyed in reverse.
#pragma once

#include <functional>
#include <vector>

namespace tarnu {

class Game {
 public:
  // Creates every screen (all hidden). Throws tk::StartupError when a sound
  // file cannot be opened.
  Game();
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Shows the main window, which activates it.
  void Start();

 private:
  std::vector<std::function<void()>> destroyers_;
};

}  // namespace tarnu
