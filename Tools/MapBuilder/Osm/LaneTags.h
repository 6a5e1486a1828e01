#pragma once

#include "MapBuilder/Extract/Way.h"
#include "MapBuilder/Extract/WayLanes.h"
#include "MapBuilder/Osm/TagList.h"

#include <optional>
#include <string_view>

// The lanes of a way from "lanes", "lanes:forward", "lanes:backward", "lanes:both_ways" and the per-lane tags
// "turn:lanes", "change:lanes", "access:lanes", "bus:lanes" and "psv:lanes" (each also with ":forward" and
// ":backward"). Per-lane values are separated by "|", from left to right. On a one-way way the tags without a
// direction hold for its direction of travel. A per-lane tag whose count of lanes differs from the way's is left
// out; so is a way of more than 15 lanes, more than the lane records number.
//
//   const std::optional<WayLanes> lanes = MapWayLaneTags({{"lanes", "2"}, {"oneway", "yes"}}, EDirection::Forward);
//   // two forward lanes, derived from the count
namespace MapBuilder
{
inline constexpr size_t kMaxLanes = 15;

// None for a way without lanes.
std::optional<WayLanes> MapWayLaneTags(const TagList& tags, EDirection direction);

// Whether the table reads the key: the road tags leave it to the lanes.
bool IsLaneKey(std::string_view key);
}  // namespace MapBuilder
