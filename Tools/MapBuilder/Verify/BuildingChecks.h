#pragma once

#include "MapBuilder/Verify/Verification.h"

// The check of the buildings of a built map, read through the map reader facade: the 2D city tiles over the map's
// box hold each building the map was built with once, at its points, with its height (none for one without), and
// every building lies inside its tile's rectangle, so that a view drawing the tiles it sees misses none.
namespace MapBuilder
{
void CheckBuildings(Verification& verification);
}  // namespace MapBuilder
