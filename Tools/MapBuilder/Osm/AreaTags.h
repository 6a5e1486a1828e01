#pragma once

#include "MapBuilder/Osm/TagList.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The area kind of a closed OSM way or a multipolygon through one table (AreaTags.cpp): the number of the kind's bit in the map
// formats; none for a way of no land use the table knows.
namespace MapBuilder
{
std::optional<uint8_t> AreaKindOf(const TagList& tags);
// The width in metres of a way of a river, a canal, a stream, a drain or a ditch, drawn as water along it; none for
// any other way.
std::optional<double> WaterLineWidth(const TagList& tags);
}  // namespace MapBuilder
