#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Folder/MapFileKind.h"

#include <cstdint>
#include <vector>

// The road files of levels of detail 1 and 2 (".lv1", ".lv0"): the roads a person sees from that far (up to the
// local connecting roads at level 1, around zoom 11 to 13; up to the major roads at level 2) and the ferries, their
// lines simplified, in larger tiles (Tiles.h) with a rectangle index of the level's tiers. The records carry the
// roads' side-data offsets, so that they keep their names. Level 3 is the world overview map's alone.
namespace MapBuilder
{
struct SimplifiedLevel
{
    MapWriter::EMapFileKind kind;
    int lod;
    uint8_t leastClass;  // the roads of classes 0 up to it
    int32_t tileSize;    // 1e-5 degree
    int32_t tolerance;   // of the simplification, 1e-5 degree
};

inline constexpr SimplifiedLevel kSimplifiedLevels[] = {
    {MapWriter::EMapFileKind::Level1, 1, 3, 5000, 5},
    {MapWriter::EMapFileKind::Level0, 2, 2, 20000, 25},
};

struct SimplifiedRoad
{
    uint32_t road = 0;
    uint32_t offset = 0;           // of its record in the level file: the offset its road id carries
    std::vector<GeoPoint> points;  // as the record stores them
};

struct SimplifiedLevelFile
{
    MapWriter::Bytes content;
    std::vector<SimplifiedRoad> roads;  // in network order
};

// The level header lies at levelHeaderOffset, as in every road-level file of the map; complexOffsets by road.
// Throws std::runtime_error for a simplified road of more than 32767 points.
SimplifiedLevelFile EncodeSimplifiedLevelFile(const RoadNetwork& network, const SimplifiedLevel& level,
                                              uint32_t levelHeaderOffset, const std::vector<uint32_t>& complexOffsets);
}  // namespace MapBuilder
