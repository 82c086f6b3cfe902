#include "missions/lines_briefing.h"

namespace tarnu {

Tmisionlineas::Tmisionlineas() : tk::Screen("misionlineas", layout::FullScreen("misionlineas")) {}

}  // namespace tarnu
