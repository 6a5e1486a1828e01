#pragma once

#include "MapBuilder/Verify/Verification.h"

// The check of the land-use areas of a built map, read through the map reader facade: at each level of detail 0 to
// 2 the map's box holds, per area kind, as many triangles as the areas the level shows were cut into, covering the
// same area.
namespace MapBuilder
{
void CheckAreas(Verification& verification);
}  // namespace MapBuilder
