#pragma once

#include "MapBuilder/Extract/Way.h"
#include "MapBuilder/Extract/WaySigns.h"
#include "MapBuilder/Osm/TagList.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The signs of a way from its destination tags through one table (SignTags.cpp). Values list their entries
// separated by ";". "destination" and its sub-keys without a direction hold for the way's direction of travel:
// backward on a one-way way against its points, else forward; ":forward" and ":backward" name theirs.
namespace MapBuilder
{
WaySigns MapWaySignTags(const TagList& tags, EDirection direction);

// Whether the table reads the key: the road tags leave it to the signs.
bool IsSignKey(std::string_view key);

// The red, green and blue of a "destination:colour" value ("blue", "#0050A0"), as 0xRRGGBB; none for a value the
// table does not know.
std::optional<uint32_t> SignColourOf(std::string_view value);
// The sign records' pictogram code of a "destination:symbol" value; none for a symbol the table does not know.
std::optional<uint8_t> PictogramOf(std::string_view symbol);
}  // namespace MapBuilder
