#include "missions/lines_flight.h"

namespace tarnu {

Tmisionlineas1::Tmisionlineas1() : tk::Screen("misionlineas1", layout::FullScreen("misionlineas1", tk::Color::White(), {200, 113, 632, 448})) {}

}  // namespace tarnu
