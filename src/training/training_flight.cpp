#include "training/training_flight.h"

namespace tarnu {

TForm3::TForm3() : tk::Screen("Form3", layout::FullScreen("Form3")) {}

}  // namespace tarnu
