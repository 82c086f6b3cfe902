#include "missions/canyon_briefing.h"

#include "missions/canyon_flight.h"
#include "shell/globals.h"
#include "shell/option_buttons.h"
#include "shell/screens.h"

namespace tarnu {

std::int32_t CanyonPlaneChoice = 0;

namespace {
// Index 1..4: the picture shown in the plane's row and flown after "ADELANTE".
const char* const kPlaneFiles[] = {nullptr, "viones/iaidagger.bmp", "viones/mig.bmp", "viones/mirage50.bmp",
                                   "viones/f15eagle.bmp"};
}  // namespace

Tmisioncanon::Tmisioncanon() : tk::Screen("misioncanon", layout::FullScreen("misioncanon")) {
  Memo1.SetTabOrder(0);
  RegisterGlobal("CanyonPlaneChoice", CanyonPlaneChoice);
  OnActivate = [this] { FormActivate(); };
  Image6.OnClick = [this] { ChoosePlane(1); };
  Image7.OnClick = [this] { ChoosePlane(2); };
  Image8.OnClick = [this] { ChoosePlane(3); };
  Image9.OnClick = [this] { ChoosePlane(4); };
  Image10.OnClick = [this] { Image10Click(); };
  // The memo takes the focus on activation; "s" must quit all the same.
  OnKeyPress = Memo1.OnKeyPress = QuitOnKeyS;
}

// Reloads every picture and unlights the buttons, but keeps the choice.
void Tmisioncanon::FormActivate() {
  Image1.LoadPictureFile("bmp/fondo.bmp");
  Image2.LoadPictureFile(kPlaneFiles[1]);
  Image3.LoadPictureFile(kPlaneFiles[2]);
  Image4.LoadPictureFile(kPlaneFiles[3]);
  Image5.LoadPictureFile(kPlaneFiles[4]);
  RunOptionSteps({Unmark(Image6), Unmark(Image7), Unmark(Image8), Unmark(Image9), Unmark(Image10)});
}

void Tmisioncanon::ChoosePlane(int choice) {
  MarkOneOf({&Image6, &Image7, &Image8, &Image9}, choice);
  MarkOption(Image10);
  CanyonPlaneChoice = choice;
  PlayClickSound();
}

// Into the canyon with the chosen plane; without a choice nothing happens.
void Tmisioncanon::Image10Click() {
  if (CanyonPlaneChoice < 1 || CanyonPlaneChoice > 4) return;
  Hide();
  misioncanon1->Show();
  misioncanon1->vion.LoadPictureFile(kPlaneFiles[CanyonPlaneChoice]);
  PlayClickSound();
}

}  // namespace tarnu
