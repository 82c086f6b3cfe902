#include "shell/about_screen.h"

#include "shell/screens.h"

namespace tarnu {

TAbout::TAbout()
    : tk::Screen("About", {"About", {398, 151, 192, 369}, tk::BorderKind::Dialog, tk::Color::White(), layout::SansSerif(11)}) {
  OnActivate = [this] { FormActivate(); };
}

void TAbout::FormActivate() { About->Image1.LoadPictureFile("bmp/about.bmp"); }

}  // namespace tarnu
