#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The logistics file (".lat"): a truck-restriction record per road with a weight limit, found through the road's
// side data. The limit binds trucks and campers in both directions, at all times.
namespace MapBuilder
{
inline constexpr uint32_t kNoLogistics = 0xFFFFFFFF;

struct LogisticsFile
{
    MapWriter::Bytes content;             // empty when no road has a limit
    std::vector<uint32_t> recordOffsets;  // by road; kNoLogistics for a road without a limit
};

LogisticsFile EncodeLogistics(const RoadNetwork& network);
}  // namespace MapBuilder
