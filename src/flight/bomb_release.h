// What the flight controls need of the enemy-lines mission for the bomb:
// the distance still to go, and the release itself.
#pragma once

#include <cstdint>

namespace tarnu {

extern std::int32_t LinesDistance;
void ReleaseBomb();

}  // namespace tarnu
