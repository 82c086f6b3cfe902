// What the painting tests play frame by frame, to show that what a picture
// paints again of itself equals the picture painted whole: each flight in
// turn (sprites moving, read-outs counting, the plane steered and the engine
// changed), and the menus (an option marked, About over the menu).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "game_in_folder.h"
#include "missions/canyon_flight.h"
#include "missions/lines_flight.h"
#include "shell/about_screen.h"
#include "shell/main_menu.h"
#include "shell/screens.h"
#include "training/training_flight.h"

namespace testing_support {

// Called after each frame with what is on show ("the canyon flight, frame 12").
using FrameCheck = std::function<void(const std::string& what)>;

// `frames` frames of 17 ms, typing `keys` one a frame from the first on; it
// stops at the first fatal failure.
inline void PlayFrames(GameInFolder& g, const std::string& what, int frames, std::u32string_view keys,
                       const FrameCheck& check) {
  for (int frame = 0; frame < frames; ++frame) {
    if (static_cast<std::size_t>(frame) < keys.size()) g.Type(keys.substr(static_cast<std::size_t>(frame), 1));
    g.Wait(17);
    check(what + ", frame " + std::to_string(frame));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Each flight alone on show for four seconds; `flown` after each.
inline void PlayEachFlight(GameInFolder& g, const FrameCheck& check,
                           const std::function<void(const char* flight)>& flown = {}) {
  const struct {
    const char* what;
    tk::Screen* (*screen)();
  } flights[] = {
      {"the enemy-lines flight", [] { return static_cast<tk::Screen*>(tarnu::misionlineas1); }},
      {"the canyon flight", [] { return static_cast<tk::Screen*>(tarnu::misioncanon1); }},
      {"the training flight", [] { return static_cast<tk::Screen*>(tarnu::Form3); }},
  };
  for (const auto& flight : flights) {
    SCOPED_TRACE(flight.what);
    for (tk::Screen* s : g.app().StackingOrder()) s->Hide();
    flight.screen()->Show();
    PlayFrames(g, flight.what, 240, U"6aaaaaaaaaazzzzzzzzzzzzzzzzzzzz3aaaaa1zzzzz", check);
    if (::testing::Test::HasFatalFailure()) return;
    if (flown) flown(flight.what);
  }
}

// The main menu as the game starts, an option of it marked, About over it.
inline void PlayTheMenus(GameInFolder& g, const FrameCheck& check) {
  g.game.Start();
  PlayFrames(g, "the main menu", 1, U"", check);
  if (::testing::Test::HasFatalFailure()) return;
  g.Click(*tarnu::Form1->FindControl("Label1"));
  PlayFrames(g, "an option of the main menu marked", 30, U"", check);
  if (::testing::Test::HasFatalFailure()) return;
  tarnu::About->Show();
  PlayFrames(g, "About over the menu", 30, U"", check);
}

}  // namespace testing_support
