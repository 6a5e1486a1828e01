#pragma once

#include "MapBuilder/Network/RoadGuidance.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The lane records of the roads with lanes (RoadGuidance.h), as the sign file holds them after its sign records.
// Their sizes do not depend on the road offsets they hold, so that their places are known before the roads are
// written.
//
//   const LaneRecords placed = EncodeLaneRecords(guidance, roadCount, signFileSize, {});
//   ... the level-0 roads (roadOffsets) ...
//   const LaneRecords records = EncodeLaneRecords(guidance, roadCount, signFileSize, roadOffsets);  // same places
namespace MapBuilder
{
struct LaneRecords
{
    MapWriter::Bytes content;
    std::vector<uint32_t> laneOffsets;  // by road: its lane record in the sign file, kNoSideRecord for none
};

// start: where the records begin in the sign file; roadOffsets by road, empty to lay the records out with offsets 0.
LaneRecords EncodeLaneRecords(const RoadGuidance& guidance, size_t roadCount, uint32_t start,
                              const std::vector<uint32_t>& roadOffsets);
}  // namespace MapBuilder
