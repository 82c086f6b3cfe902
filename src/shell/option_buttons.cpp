/*
 * Shows which option is chosen by loading one of two pictures into each button.
 */
#include "shell/option_buttons.h"

#include "shell/main_menu.h"
#include "shell/screens.h"

namespace tarnu {

void MarkOption(tk::Image& button) { button.LoadPictureFile("bmp/boton2.bmp"); }
void UnmarkOption(tk::Image& button) { button.LoadPictureFile("bmp/boton.bmp"); }
void PlayClickSound() { Form1->MediaPlayer1.PlayClip(); }

void RunOptionSteps(std::initializer_list<OptionStep> steps) {
  for (const OptionStep& s : steps) {
    switch (s.kind) {
      case OptionStep::Kind::Mark: MarkOption(*s.button); break;
      case OptionStep::Kind::Unmark: UnmarkOption(*s.button); break;
      // The only kind whose `button` is null, so it must not be dereferenced here.
      case OptionStep::Kind::Click: PlayClickSound(); break;
    }
  }
}

void MarkOneOf(std::initializer_list<tk::Image*> buttons, int choice) {
  int k = 1;
  for (tk::Image* button : buttons) {
    // Counting starts at 1: choice 2 of three marks the second, and a choice of 0 or 4 unmarks all
    // three.
    if (k++ == choice)
      MarkOption(*button);
    else
      UnmarkOption(*button);
  }
}

}  // namespace tarnu
