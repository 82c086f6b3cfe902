// The small modal boxes of the toolkit: a notice with an OK button, the
// error box, and the start-up failure box.
#pragma once

#include <functional>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/geometry.h"

namespace tk {

struct MessageBox {
  enum class Kind { Notice, Error, StartupFailure };
  Kind kind = Kind::Notice;
  std::string title;
  std::string text;
  std::function<void()> then;  // the rest of the handler that opened it
  Rect bounds;                 // client area on the desktop

  Rect OkButton() const;  // client coordinates
  void Paint(Canvas& canvas, Backend& backend) const;
  // Lays the box out for its text, centred over `area` (desktop
  // coordinates); `stackIndex` counts the boxes already open beneath it.
  void Layout(Backend& backend, Rect area, int stackIndex);
};

}  // namespace tk
