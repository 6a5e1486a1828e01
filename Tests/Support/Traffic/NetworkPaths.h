#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Traffic/OpenLRReference.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MorvaTest
{
// Paths over the roads of a road network that the map builder made from a real extract, and the location reference
// points an OpenLR encoder takes along them from the map.
struct NetworkPath
{
    std::vector<uint32_t> roads;  // network road indexes in travel order
    std::vector<bool> reversed;   // per road: travelled from its last point to its first
};

// The junction nearest the position that a road for vehicles reaches (no ferry, walkway or pedestrian zone).
uint32_t NearestJunction(const MapBuilder::RoadNetwork& network, MapBuilder::GeoPoint position);

// The shortest path by length between two junctions over the roads for vehicles, each only in the directions it is
// open in; no roads when there is none.
NetworkPath ShortestPath(const MapBuilder::RoadNetwork& network, uint32_t from, uint32_t to);

// Points at the path's first junction, at the junction after each road index of splits (ascending) and at its last
// junction: the bearing of the point's road over its first 20 m (the last point's looking back along the last
// road), the road class as FRC, the form of way as the map gives it, the distance along the path to the next point
// and the lowest class on the way there.
std::vector<MapWriter::OpenLRPoint> ReferencePoints(const MapBuilder::RoadNetwork& network, const NetworkPath& path,
                                                    const std::vector<size_t>& splits = {});
}  // namespace MorvaTest
