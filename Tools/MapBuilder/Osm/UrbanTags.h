#pragma once

#include "MapBuilder/Osm/TagList.h"

// Whether a closed way or multipolygon is a built-up area through one table (UrbanTags.cpp): land used for living,
// shops, offices or industry, or the area of a settlement.
namespace MapBuilder
{
bool IsUrbanArea(const TagList& tags);
}  // namespace MapBuilder
