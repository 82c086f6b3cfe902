/*
 * Lays out the About window and loads its picture on each activation, not at construction.
 */
#include "shell/about_screen.h"

#include "shell/screens.h"

namespace tarnu {

TAbout::TAbout()
    : tk::Screen("About", {.caption = "About",
                           .bounds = {398, 151, 192, 369},
                           .border = tk::BorderKind::Dialog,
                           .color = tk::Color::White(),
                           .font = layout::SansSerif(11),
                           .sideWindow = true}) {
  OnActivate = [this] { FormActivate(); };
}

// The global `About` is already set here, as Create stores it before construction.
void TAbout::FormActivate() { About->Image1.LoadPictureFile("bmp/about.bmp"); }

}  // namespace tarnu
