#include "missions/canyon_briefing.h"

namespace tarnu {

Tmisioncanon::Tmisioncanon() : tk::Screen("misioncanon", layout::FullScreen("misioncanon")) {}

}  // namespace tarnu
