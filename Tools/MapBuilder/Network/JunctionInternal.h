#pragma once

#include "MapBuilder/Network/RoadNetwork.h"

// Marks the short connectors inside junctions of dual carriageways (road attribute 18, which lane guidance reads):
// OpenStreetMap has no tag for them, so they are derived. A connector is a road for cars of at most
// kMaxConnectorLength, no roundabout and no motorway, that at each of its ends leaves a one-way carriageway passing
// through the junction (a one-way road into it continued by one out of it, both other than the connector and no
// roundabout's ring, crossed at least kMinCrossingAngle), the two carriageways running in opposite directions.
//
//   MarkJunctionInternalRoads(network);
namespace MapBuilder
{
inline constexpr double kMaxConnectorLength = 32;  // metres
inline constexpr double kMinCrossingAngle = 30;    // degrees

void MarkJunctionInternalRoads(RoadNetwork& network);
}  // namespace MapBuilder
