#include "missions/canyon_flight.h"

namespace tarnu {

Tmisioncanon1::Tmisioncanon1() : tk::Screen("misioncanon1", layout::FullScreen("misioncanon1")) {}

}  // namespace tarnu
