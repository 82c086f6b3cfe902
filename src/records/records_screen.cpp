#include "records/records_screen.h"

namespace tarnu {

TRecords::TRecords() : tk::Screen("Records", {"Records", {397, 152, 200, 400}, tk::BorderKind::Sizeable, tk::Color::White(), layout::SansSerif(11), true}) {}

}  // namespace tarnu
