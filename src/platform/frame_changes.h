// What a new picture changed within a part of it, so that only that goes to
// the screen: bands of rows, each as wide as the changes in it.
#pragma once

#include <SDL.h>

#include <vector>

#include "toolkit/geometry.h"

namespace platform {

// Rows whose changes lie this close together go in one band: a band costs a
// call to the screen, a few unchanged rows in it cost next to nothing.
inline constexpr int kBandGap = 8;

// Where `now` differs from `before` (two pictures of one size and format)
// within `part`, top to bottom; none where they are the same.
std::vector<tk::Rect> ChangedBands(const SDL_Surface* before, const SDL_Surface* now, const tk::Rect& part);

}  // namespace platform
