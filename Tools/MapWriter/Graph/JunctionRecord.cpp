#include "MapWriter/Graph/JunctionRecord.h"

#include "MapWriter/Graph/GraphPosition.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
uint32_t FullEntry(const JunctionRoad& road, unsigned shift, bool compactBit)
{
    if (road.offset > (UINT32_MAX >> shift))
        throw std::invalid_argument("an element offset too large for its entry");
    return road.offset << shift | (compactBit ? 0x2u : 0u) | (road.reversed ? 0x1u : 0u);
}

int16_t CompactEntry(const JunctionRoad& road, uint32_t firstOffset)
{
    const int64_t difference = int64_t{firstOffset} - int64_t{road.offset};
    if (difference < -16384 || difference > 16383)
        throw std::invalid_argument("a compact entry holds differences of 15 bits");
    return static_cast<int16_t>(difference * 2 + (road.reversed ? 1 : 0));
}

}  // namespace

Bytes EncodeJunctionRecord(const JunctionRecord& junction)
{
    if (junction.roads.size() > JunctionRecordLayout::kMaxRoads)
        throw std::invalid_argument("a junction record holds at most 15 roads");
    const bool levelZero = junction.level == 0;
    if (levelZero && junction.downLevelOffset)
        throw std::invalid_argument("level 0 has no down-level offset");

    Bytes bytes;
    if (levelZero)
        AppendGraphPosition(bytes, junction.x, junction.y, junction.z);
    const uint8_t count = junction.roadCount.value_or(static_cast<uint8_t>(junction.roads.size()));
    const bool bit5 = levelZero ? junction.compact : junction.downLevelOffset.has_value();
    bytes.push_back(static_cast<unsigned char>((count & 0x0F) | (junction.continuesInOtherMap ? 0x10 : 0) |
                                               (bit5 ? 0x20 : 0) | (junction.prohibitedOffset ? 0x40 : 0) |
                                               (junction.upLevelOffset ? 0x80 : 0)));
    for (const std::optional<uint32_t>& offset :
         {junction.downLevelOffset, junction.prohibitedOffset, junction.upLevelOffset})
    {
        if (offset)
            AppendLittleEndian<uint32_t>(bytes, *offset);
    }
    if (junction.roads.empty())
        return bytes;

    const unsigned shift = levelZero ? 1 : 2;
    const JunctionRoad& first = junction.roads.front();
    AppendLittleEndian<uint32_t>(bytes, FullEntry(first, shift, !levelZero && junction.compact));
    for (size_t i = 1; i < junction.roads.size(); ++i)
    {
        if (junction.compact)
            AppendLittleEndian<int16_t>(bytes, CompactEntry(junction.roads[i], first.offset));
        else
            AppendLittleEndian<uint32_t>(bytes, FullEntry(junction.roads[i], shift, false));
    }
    return bytes;
}
}  // namespace MapWriter
