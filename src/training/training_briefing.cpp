#include "training/training_briefing.h"

namespace tarnu {

TForm2::TForm2() : tk::Screen("Form2", layout::FullScreen("Form2", tk::Color::ButtonFace())) {}

}  // namespace tarnu
