#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <cstdint>
#include <map>
#include <vector>

// The roads of a road-level file grouped into square tiles, each a rectangle of the file: a road belongs to the
// tile of its first point, and a tile's bounds take in every point of its roads, so that a box around a road finds
// its rectangle. Within a tile the roads are grouped by element id: the road class, or 12 for ferries.
namespace MapBuilder
{
struct Tile
{
    MapWriter::Bounds bounds;
    std::map<uint8_t, std::vector<uint32_t>> roadsByElement;
};

// Column by column west to east, each south to north; the roads keep their order.
std::vector<Tile> TilesOf(const RoadNetwork& network, const std::vector<uint32_t>& roads, int32_t tileSize);

// The bounds of the points, of all points of the network.
MapWriter::Bounds BoundsOf(const std::vector<GeoPoint>& points);
MapWriter::Bounds BoundsOf(const RoadNetwork& network);
}  // namespace MapBuilder
