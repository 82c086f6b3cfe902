/*
 * Connects the menu's clicks to their effects. A single click builds a list of steps that
 * RunOptionSteps carries out in order, loading button pictures and playing the sound. The chosen
 * option is kept nowhere but in those pictures, and a double click acts without looking at them.
 */
#include "shell/main_menu.h"

#include "records/records_screen.h"
#include "shell/about_screen.h"
#include "shell/option_buttons.h"
#include "shell/screens.h"
#include "shell/stored_pictures.h"
#include "missions/mission_selection.h"
#include "training/training_briefing.h"

namespace tarnu {

TForm1::TForm1() : tk::Screen("Form1", layout::FullScreen("Form1", tk::Color::ButtonFace())) {
  // The title is set once, from data in memory; the background and the buttons are loaded from
  // files on each activation.
  const StoredPicture title = TitlePicture();
  Image6.SetStoredPicture(title.data, title.size);

  OnActivate = [this] { FormActivate(); };
  Label1.OnClick = [this] { Label1Click(); };
  Image2.OnClick = [this] { Image2Click(); };
  Label2.OnClick = [this] { Label2Click(); };
  Image3.OnClick = [this] { Image3Click(); };
  Label3.OnClick = [this] { Label3Click(); };
  Image4.OnClick = [this] { Image4Click(); };
  // The image and its label share one handler here, while the first three options have a separate
  // one for each.
  Image7.OnClick = Label5.OnClick = [this] { Image7Click(); };
  Image5.OnClick = Label4.OnClick = [this] { Image5Click(); };
  Label1.OnDblClick = Image2.OnDblClick = [this] { Label1DblClick(); };
  Label2.OnDblClick = Image3.OnDblClick = [this] { Label2DblClick(); };
  Label3.OnDblClick = Image4.OnDblClick = [this] { Label3DblClick(); };
  Label5.OnDblClick = [this] { Label5DblClick(); };
  // The ABOUT option's image ends the game, as the exit option does.
  Image5.OnDblClick = Label4.OnDblClick = Image7.OnDblClick = [this] { Image5DblClick(); };
}

// Clears the marks of all five buttons, the exit button's included.
void TForm1::FormActivate() {
  Image1.LoadPictureFile("bmp/fondo.bmp");
  RunOptionSteps({Unmark(Image2), Unmark(Image3), Unmark(Image4), Unmark(Image5), Unmark(Image7)});
}

// Each option marks its own button and resets the other three of the group;
// the order of loads and of the sound differs from handler to handler.
void TForm1::Label1Click() { RunOptionSteps({Mark(Image2), Unmark(Image3), Unmark(Image4), ClickSound(), Unmark(Image7)}); }
void TForm1::Image2Click() { RunOptionSteps({Mark(Image2), Unmark(Image3), Unmark(Image4), Unmark(Image7), ClickSound()}); }
void TForm1::Label2Click() { RunOptionSteps({Mark(Image3), Unmark(Image2), Unmark(Image4), Unmark(Image7), ClickSound()}); }
// The sound starts straight after the mark, before the other three pictures are loaded.
void TForm1::Image3Click() { RunOptionSteps({Mark(Image3), ClickSound(), Unmark(Image2), Unmark(Image4), Unmark(Image7)}); }
void TForm1::Label3Click() { RunOptionSteps({Mark(Image4), Unmark(Image2), Unmark(Image3), Unmark(Image7), ClickSound()}); }
void TForm1::Image4Click() { RunOptionSteps({Mark(Image4), Unmark(Image2), Unmark(Image3), Unmark(Image7), ClickSound()}); }
// Like the other option handlers, this one leaves Image5 out, so a marked exit button stays marked
// until the next activation.
void TForm1::Image7Click() { RunOptionSteps({Mark(Image7), Unmark(Image4), Unmark(Image2), Unmark(Image3), ClickSound()}); }
// The exit button stands apart: it marks itself and resets nothing.
void TForm1::Image5Click() { RunOptionSteps({Mark(Image5), ClickSound()}); }

void TForm1::Label1DblClick() {
  Hide();
  Form2->Show();
}

void TForm1::Label2DblClick() {
  Hide();
  mision->Show();
}

// The menu is not hidden here, unlike in the two handlers above, so the window opens over it.
void TForm1::Label3DblClick() { Records->Show(); }
void TForm1::Label5DblClick() { About->Show(); }
void TForm1::Image5DblClick() { QuitGame(); }

}  // namespace tarnu
