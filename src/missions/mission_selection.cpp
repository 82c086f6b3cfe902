#include "missions/mission_selection.h"

namespace tarnu {

Tmision::Tmision() : tk::Screen("mision", layout::FullScreen("mision")) {}

}  // namespace tarnu
