#include "training/training_briefing.h"

#include "shell/globals.h"
#include "shell/option_buttons.h"
#include "shell/screens.h"
#include "shell/stored_pictures.h"
#include "training/training_flight.h"

namespace tarnu {

std::int32_t TrainingPlaneChoice = 0;

namespace {
// The picture flown for each choice.
const char* const kPlaneFiles[] = {nullptr, "viones/f4.bmp", "viones/lancer.bmp"};
}  // namespace

TForm2::TForm2() : tk::Screen("Form2", layout::FullScreen("Form2", tk::Color::ButtonFace())) {
  const StoredPicture f4 = TrainingPlaneF4();
  Image2.SetStoredPicture(f4.data, f4.size);
  const StoredPicture lancer = TrainingPlaneLancer();
  Image3.SetStoredPicture(lancer.data, lancer.size);
  // The panel comes first in the tab order but takes no focus; the memo holds it.
  Panel1.SetTabOrder(0);
  Memo1.SetTabOrder(1);

  RegisterGlobal("TrainingPlaneChoice", TrainingPlaneChoice);
  OnActivate = [this] { FormActivate(); };
  Image4.OnClick = [this] { Image4Click(); };
  Image5.OnClick = [this] { Image5Click(); };
  Image6.OnClick = Label4.OnClick = [this] { Image6Click(); };
  OnKeyPress = Memo1.OnKeyPress = QuitOnKeyS;
}

void TForm2::FormActivate() {
  Image1.LoadPictureFile("bmp/fondo.bmp");
  RunOptionSteps({Unmark(Image4), Unmark(Image5), Unmark(Image6)});
  TrainingPlaneChoice = 0;
}

void TForm2::Image4Click() {
  RunOptionSteps({Mark(Image4), Unmark(Image5), Mark(Image6), ClickSound()});
  TrainingPlaneChoice = 1;
}

void TForm2::Image5Click() {
  RunOptionSteps({Mark(Image5), Unmark(Image4), Mark(Image6), ClickSound()});
  TrainingPlaneChoice = 2;
}

// Free flight with the chosen plane; without a choice nothing happens.
void TForm2::Image6Click() {
  if (TrainingPlaneChoice != 1 && TrainingPlaneChoice != 2) return;
  Form3->Image2.LoadPictureFile(kPlaneFiles[TrainingPlaneChoice]);
  Hide();
  Form3->Show();
  Form3->Timer1.SetEnabled(true);
  Form3->Timer3.SetEnabled(true);
}

}  // namespace tarnu
