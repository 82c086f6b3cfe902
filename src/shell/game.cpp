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

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TAbout* About = nullptr;
Tmision* mision = nullptr;
Tmisionlineas* misionlineas = nullptr;
Tmisionlineas1* misionlineas1 = nullptr;
Tbomba* bomba = nullptr;
TRecords* Records = nullptr;
Tmisioncanon* misioncanon = nullptr;
Tmisioncanon1* misioncanon1 = nullptr;

void QuitGame() { tk::App().QuitGame(0); }

namespace {

// Stores the screen in its global before its construction runs, so that the
// layout's own code can already reach it through the global.
template <typename T>
std::function<void()> Create(T*& global) {
  void* memory = ::operator new(sizeof(T));
  global = static_cast<T*>(memory);
  try {
    new (memory) T();
  } catch (...) {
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
  try {
    destroyers_.push_back(Create(Form1));
    destroyers_.push_back(Create(Form2));
    destroyers_.push_back(Create(Form3));
    destroyers_.push_back(Create(About));
    destroyers_.push_back(Create(mision));
    destroyers_.push_back(Create(misionlineas));
    destroyers_.push_back(Create(misionlineas1));
    destroyers_.push_back(Create(bomba));
    destroyers_.push_back(Create(Records));
    destroyers_.push_back(Create(misioncanon));
    destroyers_.push_back(Create(misioncanon1));
  } catch (...) {
    for (auto it = destroyers_.rbegin(); it != destroyers_.rend(); ++it) (*it)();
    throw;
  }
}

Game::~Game() {
  for (auto it = destroyers_.rbegin(); it != destroyers_.rend(); ++it) (*it)();
}

void Game::Start() { Form1->Show(); }

}  // namespace tarnu
