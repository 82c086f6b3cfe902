// Rectangles as a line of text (" left,top widthxheight" each), so that a
// test compares lists of them in one assertion and prints what it got.
#pragma once

#include <string>
#include <vector>

#include "toolkit/geometry.h"

namespace testing_support {

inline std::string RectsText(const std::vector<tk::Rect>& rects) {
  std::string all;
  for (const tk::Rect& r : rects)
    all += " " + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
  return all;
}

}  // namespace testing_support
