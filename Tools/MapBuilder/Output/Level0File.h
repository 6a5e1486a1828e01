#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Rectangles/LevelIndex.h"

#include <cstdint>
#include <vector>

// The level-0 road file (".l2g"): the map header record, the level header, one rectangle per tile of the map
// holding a road block per road class (and the ferries) of the roads that start in the tile, and the rectangle
// index over them. A rectangle's bounds take in every point of its roads, so that a box around a road finds it.
namespace MapBuilder
{
struct Level0File
{
    MapWriter::Bytes content;
    std::vector<uint32_t> roadOffsets;  // by road: where its record lies, the offset of its road id
};

// A tile is 0.01 degree square: a town is a handful of rectangles.
inline constexpr int32_t kTileSize = 1000;

// The bounds of the points, of all points of the network.
MapWriter::Bounds BoundsOf(const std::vector<Point>& points);
MapWriter::Bounds BoundsOf(const RoadNetwork& network);

// complexOffsets and junctionOffsets by road and by junction; the header record leads the file.
Level0File EncodeLevel0File(const RoadNetwork& network, const MapWriter::Bytes& header,
                            const std::vector<uint32_t>& complexOffsets, const std::vector<uint32_t>& junctionOffsets);
}  // namespace MapBuilder
