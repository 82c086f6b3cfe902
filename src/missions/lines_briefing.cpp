#include "missions/lines_briefing.h"

#include "missions/lines_flight.h"
#include "shell/globals.h"
#include "shell/option_buttons.h"
#include "shell/screens.h"

namespace tarnu {

std::int32_t LinesPlaneChoice = 0;

namespace {

struct PlaneChoice {
  const char* picture;        // shown here and flown
  bool flyButtonFirst;        // the fly button lights before the option buttons
  bool choiceBeforeFlyButton; // the choice is stored before the fly button lights
};
// Index 1..4; the four handlers differ in the order of their loads.
const PlaneChoice kPlanes[] = {
    {nullptr, false, false},
    {"viones/f18.bmp", false, true},
    {"viones/f16.bmp", true, true},
    {"viones/afale.bmp", true, false},
    {"viones/berkut.bmp", true, false},
};

}  // namespace

Tmisionlineas::Tmisionlineas() : tk::Screen("misionlineas", layout::FullScreen("misionlineas")) {
  RegisterGlobal("LinesPlaneChoice", LinesPlaneChoice);
  OnActivate = [this] { FormActivate(); };
  OnKeyPress = QuitOnKeyS;
  // The option button, the picture and the caption of a plane all choose it.
  Image6.OnClick = Image2.OnClick = Label3.OnClick = [this] { ChoosePlane(1); };
  Image7.OnClick = Image3.OnClick = Label4.OnClick = [this] { ChoosePlane(2); };
  Image8.OnClick = Image4.OnClick = Label5.OnClick = [this] { ChoosePlane(3); };
  Image9.OnClick = Image5.OnClick = Label6.OnClick = [this] { ChoosePlane(4); };
  Image10.OnClick = [this] { Image10Click(); };
}

void Tmisionlineas::FormActivate() {
  Image1.LoadPictureFile("bmp/fondo.bmp");
  Image2.LoadPictureFile(kPlanes[1].picture);
  Image3.LoadPictureFile(kPlanes[2].picture);
  Image4.LoadPictureFile(kPlanes[3].picture);
  Image5.LoadPictureFile(kPlanes[4].picture);
  RunOptionSteps({Unmark(Image6), Unmark(Image7), Unmark(Image8), Unmark(Image9), Unmark(Image10)});
}

void Tmisionlineas::ChoosePlane(int choice) {
  const PlaneChoice& plane = kPlanes[choice];
  PlayClickSound();
  if (plane.choiceBeforeFlyButton) LinesPlaneChoice = choice;
  if (plane.flyButtonFirst) MarkOption(Image10);
  if (!plane.choiceBeforeFlyButton) LinesPlaneChoice = choice;
  MarkOneOf({&Image6, &Image7, &Image8, &Image9}, choice);
  if (!plane.flyButtonFirst) MarkOption(Image10);
}

void Tmisionlineas::Image10Click() {
  if (LinesPlaneChoice < 1 || LinesPlaneChoice > 4) return;
  misionlineas1->Timer20.SetEnabled(true);
  misionlineas1->Timer3.SetEnabled(true);
  misionlineas1->Timer1.SetEnabled(true);
  misionlineas1->Show();
  Hide();
  misionlineas1->avion.LoadPictureFile(kPlanes[LinesPlaneChoice].picture);
}

}  // namespace tarnu
