#pragma once

#include "Map/Source/Map/Groups/DebugGroup/DebugMark.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfo.h"

#include <vector>

namespace Map
{
// The debug marks of the route search's records in one cell: a mark per record at the element's end, coloured by
// its road class, with the element's line, lines to the neighbours that updated it or that it updated (the winning
// ones highlighted), its record as the text, and its cost as the label of the first mark at each position.
//
//   debug.AddDebugMarks(Map::MakeRoutingDebugMarks(route.GetExtendedRouteInfo(cell, level, ExtendedInfoForward)));
std::vector<DebugMark> MakeRoutingDebugMarks(const Routing::RouteExtendedInfoList& records);
}  // namespace Map
