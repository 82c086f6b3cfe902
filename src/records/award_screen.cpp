#include "records/award_screen.h"

#include "missions/lines_flight.h"
#include "records/records_file.h"
#include "shell/screens.h"

namespace tarnu {

// One step of the falling bomb: where the picture goes, and the timer that
// takes over (none after the last: the bomb lies below the bottom edge).
struct Tbomba::FallStep {
  tk::Timer Tbomba::*timer;
  int top;
  tk::Timer Tbomba::*next;
};

const Tbomba::FallStep Tbomba::kFallingBomb[] = {
    {&Tbomba::Timer1, 100, &Tbomba::Timer2}, {&Tbomba::Timer2, 200, &Tbomba::Timer3},
    {&Tbomba::Timer3, 300, &Tbomba::Timer4}, {&Tbomba::Timer4, 400, &Tbomba::Timer5},
    {&Tbomba::Timer5, 500, nullptr},
};

Tbomba::Tbomba() : tk::Screen("bomba", layout::FullScreen("bomba")) {
  Edit1.SetTabOrder(0);
  Button1.SetTabOrder(1);
  // Only what the record can hold is taken, so what is saved is what was shown.
  Edit1.Accepts = FitsRecord;

  OnActivate = [this] { FormActivate(); };
  OnKeyPress = QuitOnKeyS;
  Button1.OnClick = [this] { Button1Click(); };
  for (const FallStep& step : kFallingBomb) (this->*step.timer).OnTimer = [this, &step] { FallingBombStep(step); };
}

void Tbomba::FormActivate() {
  Image1.LoadPictureFile("bmp/b.bmp");
  Timer1.SetEnabled(true);
  // The enemy-lines flight's launch-sound player is switched off; that
  // neither stops nor mutes it.
  misionlineas1->MediaPlayer2.SetEnabled(false);
}

void Tbomba::FallingBombStep(const FallStep& step) {
  Image1.SetTop(step.top);
  if (step.next != nullptr) (this->*step.next).SetEnabled(true);
  (this->*step.timer).SetEnabled(false);
}

void Tbomba::Button1Click() { SaveRecordLine(Edit1.Text()); }

}  // namespace tarnu
