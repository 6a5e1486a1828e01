#pragma once

#include "MapBuilder/Verify/Verification.h"

// The check of the POIs of a built map, read through the map reader facade: every POI is found by a box around it
// at level of detail 0, with its category, name, brand and detail (its names in the other languages among them),
// and by its id (the id of its record's offset); the map's box holds as many POIs at levels 0 and 1 as the extract.
namespace MapBuilder
{
void CheckPois(Verification& verification);
}  // namespace MapBuilder
