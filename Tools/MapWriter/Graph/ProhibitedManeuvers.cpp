#include "MapWriter/Graph/ProhibitedManeuvers.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeProhibitedManeuvers(const ProhibitedManeuverBlock& block)
{
    if (block.records.size() > ProhibitedManeuverLayout::kMaxRecords)
        throw std::invalid_argument("a prohibited-manoeuvre block holds at most 255 records");
    Bytes bytes;
    bytes.push_back(block.recordCount.value_or(static_cast<uint8_t>(block.records.size())));
    for (const std::vector<uint32_t>& record : block.records)
    {
        if (record.size() > ProhibitedManeuverLayout::kMaxRoads)
            throw std::invalid_argument("a prohibited manoeuvre has at most 31 roads");
        bytes.push_back(static_cast<unsigned char>(record.size() | (block.unusedCountBits & 0xE0u)));
        for (const uint32_t road : record)
            AppendLittleEndian<uint32_t>(bytes, road);
    }
    return bytes;
}
}  // namespace MapWriter
