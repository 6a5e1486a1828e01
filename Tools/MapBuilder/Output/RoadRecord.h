#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Roads/Level0Roads.h"

#include <cstdint>
#include <map>
#include <vector>

// A road of the network as the level-0 road record the map writer encodes, its attributes packed with the newer
// default attribute mask.
namespace MapBuilder
{
// Attribute number -> stored value.
std::map<int, uint32_t> StoredAttributes(const RoadAttributes& attributes);

// The stored code of a one-way, as DirectionTraffic holds it: 0 both ways, 1 along the points, 2 against them.
uint32_t DirectionCode(EDirection direction);

// The flag that announces a road's signposts beside it.
inline constexpr int kSignFlagAttribute = 23;

// The stored code of a speed limit in km/h: 5 km/h steps up to 130, 10 km/h steps above, at most 180.
uint32_t SpeedLimitCode(uint16_t kmh);

// The record of the road between the graph nodes at the junction offsets given, which hold its first and last
// points; the points between are stored as deltas from the first, 8-bit or, where a step needs it, 16-bit; steps
// too long for 16 bits get points in between. Throws std::runtime_error for a road of more than 65535 points.
MapWriter::Level0Road Level0RecordOf(const Road& road, uint32_t complexOffset, uint32_t fromJunction,
                                     uint32_t toJunction);

const MapWriter::AttributePositions& AttributePositions();

std::vector<MapWriter::RoadPoint> RoadPoints(const std::vector<GeoPoint>& points);
}  // namespace MapBuilder
