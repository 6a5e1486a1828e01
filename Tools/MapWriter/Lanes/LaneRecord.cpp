#include "MapWriter/Lanes/LaneRecord.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr uint32_t kNoEntriesBit = 0x80000000u;

void AppendLane(Bytes& out, const LaneBlock& lane, bool timePeriods)
{
    AppendLittleEndian<uint32_t>(out, lane.entries.empty() ? (lane.laneWord | kNoEntriesBit) : lane.laneWord);
    for (size_t i = 0; i < lane.entries.size(); ++i)
    {
        const LaneDirectionEntry& entry = lane.entries[i];
        const bool more = i + 1 < lane.entries.size();
        AppendLittleEndian<uint16_t>(out, static_cast<uint16_t>((entry.vehicleTypes << 3) |
                                                                ((entry.direction & 0x3) << 1) | (more ? 1 : 0)));
        if (timePeriods)
            AppendLittleEndian<uint16_t>(out, entry.timeDomainOffset.value_or(0));
    }
}

void AppendConnections(Bytes& out, const std::vector<LaneConnectionSet>& sets)
{
    out.push_back(static_cast<uint8_t>(sets.size()));
    for (const LaneConnectionSet& set : sets)
    {
        out.push_back(static_cast<uint8_t>(set.roadOffsets.size()));
        for (const uint32_t road : set.roadOffsets)
            AppendLittleEndian<uint32_t>(out, road);
        out.push_back(static_cast<uint8_t>(set.lanePairs.size()));
        out.insert(out.end(), set.lanePairs.begin(), set.lanePairs.end());
    }
}

template <class Item, class Encode>
WrittenRecords Concatenate(const Bytes& lead, const std::vector<Item>& items, Encode encode)
{
    WrittenRecords written{lead, {}};
    for (const Item& item : items)
    {
        written.offsets.push_back(static_cast<uint32_t>(written.content.size()));
        AppendBytes(written.content, encode(item));
    }
    return written;
}
}  // namespace

Bytes EncodeLaneRecord(const LaneRecord& record)
{
    Bytes payload;
    payload.push_back(static_cast<uint8_t>((record.lanes.size() << 1) | (record.timePeriods ? 1 : 0)));
    for (const LaneBlock& lane : record.lanes)
        AppendLane(payload, lane, record.timePeriods);
    if (record.connections)
        AppendConnections(payload, *record.connections);
    if (payload.size() > 255)
        throw std::invalid_argument("a lane record holds at most 255 bytes");
    payload.insert(payload.begin(), record.lengthOverride.value_or(static_cast<uint8_t>(payload.size())));
    return payload;
}

WrittenRecords EncodeLaneRecords(const Bytes& lead, const std::vector<LaneRecord>& records)
{
    return Concatenate(lead, records, EncodeLaneRecord);
}
}  // namespace MapWriter
