/*
 * Encodes signposts and colour palettes and compares the result with bytes laid out by hand. The
 * record tests share one sample sign, so that only the colour layout and the junction view differ
 * between them. The last test covers input too large for the format's one-byte fields.
 */
#include "MapWriter/Signs/SignRecord.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
using MapWriter::Bytes;
using MapWriter::ESignColours;

// One signpost to two roads (H = 0x82) with two lines and a junction view, in both layouts.
MapWriter::Signpost TwoRoadSign(uint32_t junctionView)
{
    MapWriter::Signpost sign;
    sign.roadOffsets = {0x10, 0x01223344};
    sign.lines = {{0x31, 0x05, 12}, {0x60, 0x00, 0x0100}};
    sign.colours = {1, 2, 3};
    sign.paletteIndex = 7;
    sign.junctionView = junctionView;
    return sign;
}

TEST(SignRecordWriterTest, SignpostFollowsTheRecordTable)
{
    const Bytes head{
        1,                                                // N
        0x82,                                             // H: junction view, two roads
        0x10, 0x00, 0x00, 0x00, 0x44, 0x33, 0x22, 0x01,  // road offsets
        2,                                                // M
        0x31, 0x05, 0x0C, 0x00, 0x00, 0x00,              // line: flags, details, text offset
        0x60, 0x00, 0x00, 0x01, 0x00, 0x00,
    };
    Bytes inlineColours = head;
    // Inline, the three colours take four bytes each, little-endian, and the junction view
    // follows; the palette layout puts the single index byte 7 in place of those twelve bytes.
    inlineColours.insert(inlineColours.end(), {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0x00, 0x00, 0x00, 0x80});
    EXPECT_EQ(MapWriter::EncodeSignRecord({TwoRoadSign(0x80000000)}, ESignColours::Inline), inlineColours);
    Bytes palette = head;
    palette.insert(palette.end(), {7, 0x00, 0x00, 0x00, 0x80});
    EXPECT_EQ(MapWriter::EncodeSignRecord({TwoRoadSign(0x80000000)}, ESignColours::Palette), palette);

    // A level-3 view whose bits 2-5 hold 7 is followed by 28 bytes.
    const Bytes level3 = MapWriter::EncodeSignRecord({TwoRoadSign(0xC000001C)}, ESignColours::Palette);
    // 0x1C is 7 << 2, and 7 × 4 = 28. The palette record is the yardstick because its view,
    // 0x80000000, has those bits clear.
    EXPECT_EQ(level3.size(), palette.size() + 28);
}

TEST(SignRecordWriterTest, PaletteEntriesStandAtTheirIndexes)
{
    const Bytes palette = MapWriter::EncodeSignPalette({{3, {1, 2, 3}}, {7, {7, 8, 9}}});
    // The highest index, 7, makes eight entries of 12 bytes behind one leading byte. Entry 3 is
    // thus at 1 + 3 × 12 = 37 and entry 7 at 85; unused entries are zeros.
    ASSERT_EQ(palette.size(), 1u + 12 * 8);
    EXPECT_EQ(MorvaTest::Slice(palette, 37, 12), (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(MorvaTest::Slice(palette, 85, 4), (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(MorvaTest::Slice(palette, 1, 12), Bytes(12, 0));
}

TEST(SignRecordWriterTest, WhatTheCountsCannotHoldIsRefused)
{
    MapWriter::Signpost roads;
    // H keeps the road count in the seven bits below the junction-view bit, so 127 is the most it
    // can hold.
    roads.roadOffsets.resize(128);
    EXPECT_THROW(MapWriter::EncodeSignRecord({roads}, ESignColours::Inline), std::invalid_argument);
    EXPECT_THROW(MapWriter::EncodeSignRecord(std::vector<MapWriter::Signpost>(256), ESignColours::Inline),
                 std::invalid_argument);
    EXPECT_THROW(MapWriter::EncodeSignPalette({{0, {}}}), std::invalid_argument);
    // Index 255 would need 256 entries; index 0 is refused as well.
    EXPECT_THROW(MapWriter::EncodeSignPalette({{255, {}}}), std::invalid_argument);
}
}  // namespace
