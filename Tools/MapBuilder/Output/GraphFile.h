#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The level-0 routing graph file (".g0"): the graph header, then per junction its prohibited manoeuvres (when it
// has any) and its junction record, whose 8-byte position is the graph node the road records start from.
namespace MapBuilder
{
struct GraphFile
{
    MapWriter::Bytes content;
    std::vector<uint32_t> junctionOffsets;  // by junction
};

// roadOffsets by road, the level-0 file positions of the road records. The junction offsets do not depend on
// them: a first pass with zeros gives the offsets the road records need.
GraphFile EncodeGraphFile(const RoadNetwork& network, const std::vector<uint32_t>& roadOffsets);
}  // namespace MapBuilder
