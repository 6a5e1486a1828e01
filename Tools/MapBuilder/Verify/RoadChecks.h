#pragma once

#include "MapBuilder/Verify/Verification.h"

// The checks of the roads of a built map, read through the map reader facade:
//   - every road is found by a level-0 box around it, with its geometry and attributes, and so is every
//     simplified road of levels 1 and 2 at its level;
//   - every road is found by its id, with the name of each of its languages, its road numbers and its weight limit;
//   - the map's road count at each level and its total road length (within 0.1 %) agree with the network's.
// A level whose file the engine refuses fails once, with the engine's reason, and its roads are not checked one by one.
namespace MapBuilder
{
void CheckRoads(Verification& verification);
}  // namespace MapBuilder
