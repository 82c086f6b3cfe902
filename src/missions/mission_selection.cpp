/*
 * Lets the player pick a mission and opens its briefing. Clicking a mission marks its button and
 * stores 1 or 2 in MissionChoice, which Image4Click reads to show the matching screen.
 */
#include "missions/mission_selection.h"

#include "missions/canyon_briefing.h"
#include "missions/lines_briefing.h"
#include "shell/globals.h"
#include "shell/option_buttons.h"
#include "shell/screens.h"

namespace tarnu {

std::int32_t MissionChoice = 0;

Tmision::Tmision() : tk::Screen("mision", layout::FullScreen("mision")) {
  RegisterGlobal("MissionChoice", MissionChoice);
  OnActivate = [this] { FormActivate(); };
  OnKeyPress = QuitOnKeyS;
  Image2.OnClick = [this] { Image2Click(); };
  Image3.OnClick = [this] { Image3Click(); };
  Image4.OnClick = [this] { Image4Click(); };
}

void Tmision::FormActivate() {
  Image1.LoadPictureFile("bmp/fondo.bmp");
  RunOptionSteps({Unmark(Image2), Unmark(Image3), Unmark(Image4)});
  Image5.LoadPictureFile("bmp/side2.bmp");
  // Forgets the last choice, so the go-on button does nothing until a mission is picked again.
  MissionChoice = 0;
}

// Either choice lights the go-on button; it goes dark only at the next activation.
void Tmision::Image2Click() {
  RunOptionSteps({Mark(Image2), Unmark(Image3), Mark(Image4), ClickSound()});
  MissionChoice = 1;
}

void Tmision::Image3Click() {
  RunOptionSteps({Mark(Image3), Unmark(Image2), Mark(Image4), ClickSound()});
  MissionChoice = 2;
}

// With MissionChoice at 0 neither branch runs: no sound, and the screen stays.
void Tmision::Image4Click() {
  if (MissionChoice == 1) {
    PlayClickSound();
    Hide();
    misionlineas->Show();
  }
  if (MissionChoice == 2) {
    PlayClickSound();
    Hide();
    misioncanon->Show();
  }
}

}  // namespace tarnu
