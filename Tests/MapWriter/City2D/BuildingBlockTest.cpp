#include "MapWriter/City2D/BuildingBlock.h"

#include <gtest/gtest.h>

namespace
{
// The signed and unsigned LEB128 forms at the edges of one and two bytes (-1, 63, 64, -128), and the longest
// forms of 32 bits.
TEST(BuildingBlockTest, IntegersInTheirShortestLeb128Form)
{
    const struct
    {
        int32_t value;
        MapWriter::Bytes bytes;
    } signedCases[] = {{-1, {0x7F}},        {63, {0x3F}},
                       {64, {0xC0, 0x00}},  {-128, {0x80, 0x7F}},
                       {INT32_MIN, {0x80, 0x80, 0x80, 0x80, 0x78}}};
    for (const auto& test : signedCases)
    {
        SCOPED_TRACE(test.value);
        MapWriter::Bytes out;
        MapWriter::AppendVarint(out, test.value);
        EXPECT_EQ(out, test.bytes);
    }
    MapWriter::Bytes out;
    MapWriter::AppendVaruint(out, 300);
    MapWriter::AppendVaruint(out, UINT32_MAX);
    EXPECT_EQ(out, (MapWriter::Bytes{0xAC, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
}

// Kind 205 with heights, three pairs (no roof list), then 4 pairs with a separator and a roof list.
TEST(BuildingBlockTest, RecordsBehindTheirLength)
{
    const MapWriter::Bytes block = MapWriter::EncodeBuildingBlock(
        {{205, std::pair<uint32_t, uint32_t>{1, 2}, {{{1, 0}, {2, 0}, {2, 1}}}, {}},
         {3, std::nullopt, {{{0, 0}, {1, 0}}, {{0, 1}}}, {0, 1, 3}}});
    EXPECT_EQ(block, (MapWriter::Bytes{24, 0, 0, 0,                                        // L
                                       205, 1, 2, 3, 1, 0, 1, 0, 0, 1,                     // first
                                       3, 4, 0, 0, 1, 0, 0x7E, 0x7F, 1, 2, 3, 0, 1, 2}));  // second
}
}  // namespace
