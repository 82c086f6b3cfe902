// The pictures that live inside the screen layouts, and the program icon.
// Their bytes are whole 24-bit BMP files generated from the artwork sources
// at build time (see assets/), so the executable needs no file for them.
#pragma once

#include <cstddef>

namespace tarnu {

struct StoredPicture {
  const unsigned char* data;
  std::size_t size;
};

StoredPicture TitlePicture();          // 539 x 246: a fighter in flight, "TARNU" lower left
StoredPicture TrainingPlaneF4();       // 196 x 40: camouflaged F-4, black exhaust puffs
StoredPicture TrainingPlaneLancer();   // 196 x 40: grey B1B, grey exhaust puffs
StoredPicture ProgramIcon();           // 64 x 64: grey twin-tailed fighter from above, on black

}  // namespace tarnu
