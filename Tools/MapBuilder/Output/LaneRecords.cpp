/*
 * Packs the lanes and lane connections of the guided roads into records laid back to back, and
 * notes by road the offset at which each record begins, counted from the caller's start.
 */
#include "MapBuilder/Output/LaneRecords.h"

#include "MapBuilder/Output/RoadNames.h"
#include "MapWriter/Lanes/LaneRecord.h"

namespace MapBuilder
{
LaneRecords EncodeLaneRecords(const RoadGuidance& guidance, size_t roadCount, uint32_t start,
                              const std::vector<uint32_t>& roadOffsets)
{
    LaneRecords records{{}, std::vector<uint32_t>(roadCount, kNoSideRecord)};
    for (const RoadLanes& road : guidance.lanes)
    {
        MapWriter::LaneRecord record;
        for (const RecordLane& lane : road.lanes)
            record.lanes.push_back({lane.word, {{lane.direction, lane.vehicles, std::nullopt}}});
        if (!road.connections.empty())
        {
            record.connections.emplace();
            for (const LaneConnection& connection : road.connections)
            {
                MapWriter::LaneConnectionSet& set = record.connections->emplace_back();
                set.roadOffsets.push_back(roadOffsets.empty() ? 0 : roadOffsets[connection.to]);
                // Two lane numbers share a byte, the first in the high four bits: from 2 and to 3
                // give 0x23, so neither may exceed 15.
                for (const auto& [from, to] : connection.pairs)
                    set.lanePairs.push_back(static_cast<uint8_t>(from << 4 | to));
            }
        }
        // Taken before the append: with start 300 and 24 bytes already written, this record begins
        // at 324.
        records.laneOffsets[road.road] = start + static_cast<uint32_t>(records.content.size());
        MapWriter::AppendBytes(records.content, MapWriter::EncodeLaneRecord(record));
    }
    return records;
}
}  // namespace MapBuilder
