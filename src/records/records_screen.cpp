#include "records/records_screen.h"

#include "records/records_file.h"

namespace tarnu {

TRecords::TRecords()
    : tk::Screen("Records", {.caption = "Records",
                             .bounds = {397, 152, 200, 400},
                             .border = tk::BorderKind::Sizeable,
                             .color = tk::Color::White(),
                             .font = layout::SansSerif(11),
                             .outerSized = true,
                             .sideWindow = true}) {
  Edit2.SetTabOrder(0);
  Button1.SetTabOrder(1);
  OnActivate = [this] { FormActivate(); };
  Button1.OnClick = [this] { Button1Click(); };
}

// Read on every activation, so a record saved meanwhile shows at once; a
// failed read leaves the box as it was.
void TRecords::FormActivate() { Edit2.SetText(LoadRecordLine()); }

// Closing the window hides it; the main menu below stays as it was.
void TRecords::Button1Click() { Hide(); }

}  // namespace tarnu
