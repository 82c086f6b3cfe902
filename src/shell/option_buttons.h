// The option button of the menus and briefings (an image showing
// "bmp/boton.bmp", or "bmp/boton2.bmp" while its option is chosen) and the
// click sound, played on the main menu's player.
#pragma once

#include <initializer_list>

#include "toolkit/image.h"

namespace tarnu {

void MarkOption(tk::Image& button);    // loads "bmp/boton2.bmp"
void UnmarkOption(tk::Image& button);  // loads "bmp/boton.bmp"
void PlayClickSound();
// Marks the chosen button (1-based) and unmarks the others, in their order.
void MarkOneOf(std::initializer_list<tk::Image*> buttons, int choice);

// One step of an option handler; a handler is a list of them, run in order.
struct OptionStep {
  enum class Kind { Mark, Unmark, Click } kind;
  tk::Image* button = nullptr;
};
inline OptionStep Mark(tk::Image& b) { return {OptionStep::Kind::Mark, &b}; }
inline OptionStep Unmark(tk::Image& b) { return {OptionStep::Kind::Unmark, &b}; }
inline OptionStep ClickSound() { return {OptionStep::Kind::Click, nullptr}; }

void RunOptionSteps(std::initializer_list<OptionStep> steps);

}  // namespace tarnu
