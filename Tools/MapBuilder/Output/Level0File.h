#pragma once

#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The level-0 road file (".l2g"): the map header record, the level header, one rectangle per tile of the roads of
// each city (Tiles.h) holding a road block per element id, and the rectangle index over them, with a block per
// city that names the city of its roads. A rectangle whose roads have bridges, tunnels or level crossings holds
// their brunnel block (BrunnelBlocks.h).
namespace MapBuilder
{
struct Level0File
{
    MapWriter::Bytes content;
    std::vector<uint32_t> roadOffsets;  // by road: where its record lies, the offset of its road id
    std::vector<uint32_t> roadTiles;    // by road: where its rectangle's header lies, the offset of its tile ids
};

// A tile is 0.01 degree square: a town is a handful of rectangles.
inline constexpr int32_t kLevel0TileSize = 1000;
// The rectangles' time-zone byte: (minutes + 720) / 15, bit 7 daylight saving time. An extract gives no time zone:
// UTC.
inline constexpr uint8_t kUtc = 48;

// A road without a city: the name offset of none.
inline constexpr uint32_t kNoCityName = 0xFFFFFFFF;

// complexOffsets, addressOffsets (kNoAddressRecord for none) and junctionOffsets by road and by junction, and by
// road the name offset of its city (kNoCityName for none); the header record leads the file.
Level0File EncodeLevel0File(const RoadNetwork& network, const MapWriter::Bytes& header,
                            const std::vector<uint32_t>& complexOffsets, const std::vector<uint32_t>& addressOffsets,
                            const std::vector<uint32_t>& junctionOffsets, const std::vector<uint32_t>& cityNameOffsets,
                            const RoadGuidance& guidance);
}  // namespace MapBuilder
