#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

namespace RouteCompute
{
// The level-0 graph element of a road, from its first point to its last: the road offset, map, end points and
// their junction offsets, attributes and length.
CGraphElement GraphElementOfRoad(const MapReader::IRoadSimple& road);
}  // namespace RouteCompute
