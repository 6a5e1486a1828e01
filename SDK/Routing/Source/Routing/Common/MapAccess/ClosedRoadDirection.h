#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace RouteCompute
{
class MapReaderServiceProvider;

// A road closed to traffic is driven only by the cars that start or end on it, and they keep the one-way stored
// beside its closure (MapReader::ClosedRoadDirection).
//
//   if (road.GetDirectionOfTraffic() == MapReader::Closed && KeptDirection(road) == MapReader::AlongGeometry) ...

// The direction a car keeps on a road: a closed road's kept one-way (both ways when it keeps none), else the road's
// own direction of traffic.
MapReader::ERoadDirection KeptDirection(const MapReader::IRoadSimple& road);

// Whether a car may drive the element of a road closed to traffic the way the element runs, or against it when
// backwards (as a backward search meets it). The road is read to tell which way that is, and a road it cannot read
// is not driven; true above level 0, where no closed road lies.
bool KeepsClosedRoadDirection(MapReaderServiceProvider& maps, const CGraphElement& element, bool backwards = false);
}  // namespace RouteCompute
