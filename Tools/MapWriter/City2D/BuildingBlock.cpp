/*
 * Encodes buildings as variable-length records of kind, optional heights, ring points and roof
 * indexes. AppendBuilding stores points and roof indexes as differences from the one before, which
 * keeps most numbers short, and the two LEB128 writers turn them into bytes. EncodeBuildingBlock
 * puts the byte length in front of the records.
 */
#include "MapWriter/City2D/BuildingBlock.h"

namespace MapWriter
{
namespace
{
constexpr uint8_t kHeightsFrom = 201;

void AppendBuilding(Bytes& out, const Building& building)
{
    out.push_back(building.kindByte);
    if (building.kindByte >= kHeightsFrom)
    {
        // Such a kind byte announces two heights, so missing ones are written as 0 and 0 to keep
        // the record readable.
        AppendVaruint(out, building.heights.value_or(std::pair<uint32_t, uint32_t>{}).first);
        AppendVaruint(out, building.heights.value_or(std::pair<uint32_t, uint32_t>{}).second);
    }
    // Collected apart because the number of pairs comes before them.
    Bytes pairs;
    uint32_t count = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    const auto step = [&](uint32_t toX, uint32_t toY)
    {
        // The unsigned subtraction wraps, and the cast turns it into a signed step: from (10, 10)
        // to the separator it is -11, -11.
        AppendVarint(pairs, static_cast<int32_t>(toX - x));
        AppendVarint(pairs, static_cast<int32_t>(toY - y));
        x = toX;
        y = toY;
        ++count;
    };
    for (size_t ring = 0; ring < building.rings.size(); ++ring)
    {
        // The separator counts as a pair and moves the running position to (-1, -1), so a next
        // ring starting at (0, 0) begins with 1, 1. A real point at (-1, -1) would read as a
        // separator.
        if (ring > 0)
            step(0xFFFFFFFFu, 0xFFFFFFFFu);
        for (const BuildingPoint& point : building.rings[ring])
            step(static_cast<uint32_t>(point.x), static_cast<uint32_t>(point.y));
    }
    AppendVaruint(out, count);
    AppendBytes(out, pairs);
    // With fewer than 4 pairs not even the roof's count is written.
    if (count < 4)
        return;
    AppendVaruint(out, static_cast<uint32_t>(building.roof.size()));
    uint16_t previous = 0;
    for (const uint16_t index : building.roof)
    {
        // The operands are promoted to int, so indexes may fall: 5, 2 gives 5, -3.
        AppendVarint(out, index - previous);
        previous = index;
    }
}
}  // namespace

void AppendVaruint(Bytes& out, uint32_t value)
{
    while (value >= 0x80)
    {
        // The high bit says that more bytes follow: 300 becomes 0xAC 0x02.
        out.push_back(static_cast<unsigned char>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value));
}

void AppendVarint(Bytes& out, int32_t value)
{
    for (;;)
    {
        const auto byte = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
        // Done when the rest is only sign and bit 6 of this byte agrees with it: -1 is the single
        // byte 0x7F, while 64 needs 0xC0 0x00.
        const bool done = (value == 0 && (byte & 0x40) == 0) || (value == -1 && (byte & 0x40) != 0);
        out.push_back(done ? byte : static_cast<unsigned char>(byte | 0x80));
        if (done)
            return;
    }
}

Bytes EncodeBuildingRecords(const std::vector<Building>& buildings)
{
    Bytes out;
    for (const Building& building : buildings)
        AppendBuilding(out, building);
    return out;
}

Bytes EncodeBuildingBlock(const std::vector<Building>& buildings)
{
    const Bytes records = EncodeBuildingRecords(buildings);
    Bytes out;
    out.reserve(4 + records.size());
    // The length leaves out its own 4 bytes; without buildings the block is just a length of 0.
    AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(records.size()));
    AppendBytes(out, records);
    return out;
}
}  // namespace MapWriter
