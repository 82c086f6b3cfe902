#include "records/award_screen.h"

namespace tarnu {

Tbomba::Tbomba() : tk::Screen("bomba", layout::FullScreen("bomba")) {}

}  // namespace tarnu
