#pragma once

#include "MapBuilder/Verify/Verification.h"

// The map's search index, when the build wrote one, opened through the map's file bundle as the search opens it:
// it must be accepted, hold the streets, cities, POI categories and POIs of the build, and find every word of
// their names.
namespace MapBuilder
{
void CheckSearchIndex(Verification& verification);
}  // namespace MapBuilder
