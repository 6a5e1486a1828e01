#pragma once

#include "MapBuilder/Extract/CityCentre.h"

#include <optional>
#include <string_view>

// The kind of place an OSM place node names, through one table (PlaceTags.cpp); none for a value it does not
// map, which is skipped and counted.
namespace MapBuilder
{
// place: the value of the node's "place" tag; capital: that of its "capital" tag, empty without one.
std::optional<EPlace> PlaceOf(std::string_view place, std::string_view capital);
}  // namespace MapBuilder
