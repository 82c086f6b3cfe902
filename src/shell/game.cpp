/*
 * Builds the screens one after another, keeps a destroyer for each, and runs those in reverse at
 * the end or when a later screen fails. The main menu is shown only once all of them exist.
 */
#include "shell/game.h"

#include <new>

#include "missions/canyon_briefing.h"
#include "missions/canyon_flight.h"
#include "missions/lines_briefing.h"
#include "missions/lines_flight.h"
#include "missions/mission_selection.h"
#include "records/award_screen.h"
#include "records/records_screen.h"
#include "shell/about_screen.h"
#include "shell/main_menu.h"
#include "shell/screens.h"
#include "toolkit/application.h"
#include "training/training_briefing.h"
#include "training/training_flight.h"

namespace tarnu {

void QuitGame() { tk::App().QuitGame(0); }

void QuitOnKeyS(char32_t key) {
  if (key == U's') QuitGame();
}

namespace {

// Stores the screen in its global before its construction runs, so that the
// layout's own code can already reach it through the global.
template <typename T>
std::function<void()> Create(T*& global) {
  // Allocation and construction are separate so that the global has an address to hold while T()
  // runs.
  void* memory = ::operator new(sizeof(T));
  global = static_cast<T*>(memory);
  try {
    new (memory) T();
  } catch (...) {
    // A throwing constructor has already destroyed its finished members, so only the memory is
    // freed.
    global = nullptr;
    ::operator delete(memory);
    throw;
  }
  return [&global] {
    global->~T();
    ::operator delete(global);
    global = nullptr;
  };
}

}  // namespace

Game::Game() {
  tk::App().SetTitle("Tarnu");
  tk::App().GetBackend().OpenFonts();
  try {
    ForEachScreenGlobal([this](auto*& global) { destroyers_.push_back(Create(global)); });
  } catch (...) {
    // ~Game does not run when the constructor throws, so the screens made so far are destroyed
    // here.
    for (auto it = destroyers_.rbegin(); it != destroyers_.rend(); ++it) (*it)();
    throw;
  }
}

Game::~Game() {
  for (auto it = destroyers_.rbegin(); it != destroyers_.rend(); ++it) (*it)();
}

void Game::Start() { Form1->Show(); }

std::unique_ptr<Game> StartGame(const std::function<void()>& beforeFirstShow) {
  auto game = std::make_unique<Game>();
  // An empty std::function throws when called, hence the test.
  if (beforeFirstShow) beforeFirstShow();
  game->Start();
  return game;
}

}  // namespace tarnu
