#pragma once

#include "MapBuilder/Verify/Verification.h"

// The check of the city centres of a built map, read through the map reader facade: at each level of detail the
// map's box holds the centres the level shows, each at its place with its name and type.
namespace MapBuilder
{
void CheckCityCentres(Verification& verification);
}  // namespace MapBuilder
