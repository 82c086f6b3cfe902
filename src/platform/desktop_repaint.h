// What of the desktop a picture of it must paint again since the last one:
// all of it when a window was shown, hidden, raised or activated or a box
// came or went; otherwise only the parts the windows want painted again (a
// flight moves a sprite or two a frame).
#pragma once

#include <vector>

#include "toolkit/application.h"
#include "toolkit/geometry.h"
#include "toolkit/screen.h"

namespace platform {

class DesktopRepaint {
 public:
  // For the picture of the desktop's `area`; follows the application's boxes.
  DesktopRepaint(tk::Application& app, const tk::Rect& area);
  ~DesktopRepaint();
  DesktopRepaint(const DesktopRepaint&) = delete;
  DesktopRepaint& operator=(const DesktopRepaint&) = delete;

  // The next picture paints all of it (the old one was lost, or something
  // drawn over the windows moved).
  void PaintAll() { all_ = true; }
  // The parts to paint, in the area's coordinates; none when nothing changed.
  std::vector<tk::Rect> Parts() const;
  // They are painted: the windows' wishes are met.
  void Painted();

 private:
  tk::Application& app_;
  tk::Rect area_;
  bool all_ = true;
  std::vector<tk::Screen*> order_;
  const tk::Screen* active_ = nullptr;
};

}  // namespace platform
