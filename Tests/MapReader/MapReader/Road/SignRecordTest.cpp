/*
 * Decodes signpost records from bytes written out by hand, so the layout is checked without the
 * writer. A signpost is read in steps: the head byte gives the number of roads and whether a
 * junction view follows, the roads block ends with the number of lines, and these then set the
 * size of the body. The decoders that take a buffer throw out_of_range when its size is below what
 * the counts ask for.
 */
#include "MapReader/Source/MapReader/Road/SignRecord.h"

#include "Library/Source/File/IStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
namespace SignRecord = MapReader::SignRecord;
using Stream = Library::IStream<unsigned char>;

// H = 0x82: a junction view follows, two roads, bytes of the record's layout table.
TEST(SignRecordTest, HeadWithTwoRoadsAndAJunctionView)
{
    const SignRecord::SignHead head = SignRecord::DecodeSignHead(0x82);
    EXPECT_TRUE(head.junctionView);
    ASSERT_EQ(head.roadCount, 2);
    // Two offsets of 4 bytes and one byte for the number of lines: 2 * 4 + 1 = 9.
    ASSERT_EQ(SignRecord::SignRoadsSize(head), 9u);
    // Offsets are stored low byte first, so 44 33 22 01 reads as 0x01223344.
    const std::vector<uint8_t> roads{0x10, 0x00, 0x00, 0x00, 0x44, 0x33, 0x22, 0x01, 0x02};
    const SignRecord::SignRoads decoded = SignRecord::DecodeSignRoads(roads.data(), roads.size(), head);
    EXPECT_EQ(decoded.roadOffsets, (std::vector<uint32_t>{0x10, 0x01223344}));
    EXPECT_EQ(decoded.lineCount, 2);
    EXPECT_THROW(SignRecord::DecodeSignRoads(roads.data(), roads.size() - 1, head), Stream::out_of_range);
}

TEST(SignRecordTest, BlockSizesOfLinesAndTrailer)
{
    // A line takes 6 bytes, inline colours 12, a palette index 1 and a junction view 4: 2 * 6 + 12
    // = 24, 2 * 6 + 1 = 13 and 13 + 4 = 17.
    EXPECT_EQ(SignRecord::SignBodySize(2, /*united=*/true, /*junctionView=*/false), 24u);
    EXPECT_EQ(SignRecord::SignBodySize(2, /*united=*/false, /*junctionView=*/false), 13u);
    EXPECT_EQ(SignRecord::SignBodySize(2, /*united=*/false, /*junctionView=*/true), 17u);
    // Past what one byte counts: 41 lines and the colours.
    EXPECT_EQ(SignRecord::SignBodySize(41, /*united=*/true, /*junctionView=*/false), 258u);
}

TEST(SignRecordTest, BodyOfAUnitedAndOfAPaletteSignpost)
{
    const std::vector<uint8_t> united{0x31, 0x05, 0x0C, 0x00, 0x00, 0x00,   // line: flags, details, text 12
                                      0x01, 0x00, 0x00, 0x00,               // background
                                      0x02, 0x00, 0x00, 0x00,               // border
                                      0x03, 0x00, 0x00, 0x00,               // text colour
                                      0x1C, 0x00, 0x00, 0xC0};              // level-3 junction view
    const SignRecord::SignBody body = SignRecord::DecodeSignBody(united.data(), united.size(), 1, true, true);
    ASSERT_EQ(body.lines.size(), 1u);
    EXPECT_EQ(body.lines[0].flags, 0x31);
    EXPECT_EQ(body.lines[0].details, 0x05);
    EXPECT_EQ(body.lines[0].textOffset, 12u);
    EXPECT_EQ(body.colours.background, 1u);
    EXPECT_EQ(body.colours.border, 2u);
    EXPECT_EQ(body.colours.text, 3u);
    EXPECT_EQ(body.junctionView, 0xC000001Cu);

    const std::vector<uint8_t> palette{0x31, 0x05, 0x0C, 0x00, 0x00, 0x00, 0x07};
    EXPECT_EQ(SignRecord::DecodeSignBody(palette.data(), palette.size(), 1, false, false).paletteIndex, 7);
    // Without its trailer.
    EXPECT_THROW(SignRecord::DecodeSignBody(palette.data(), 6, 1, false, false), Stream::out_of_range);
}

TEST(SignRecordTest, JunctionViewSkipsOnlyAfterALevel3View)
{
    constexpr uint32_t kSeven = 7 << 2;
    // The low bits count bytes to skip only when both top bits are set; with one or none of them
    // the result is 0.
    EXPECT_EQ(SignRecord::SkippedAfterJunctionView(0xC0000000 | kSeven), 28u);
    EXPECT_EQ(SignRecord::SkippedAfterJunctionView(0x80000000 | kSeven), 0u);
    EXPECT_EQ(SignRecord::SkippedAfterJunctionView(kSeven), 0u);
}

TEST(SignRecordTest, PaletteEntries)
{
    // Entries of 12 bytes lie behind one leading byte: 1 + 3 * 12 = 37 and 1 + 7 * 12 = 85.
    EXPECT_EQ(SignRecord::PaletteEntryOffset(3), 37u);
    EXPECT_EQ(SignRecord::PaletteEntryOffset(7), 85u);
    EXPECT_FALSE(SignRecord::HasPaletteEntry(0));
    EXPECT_FALSE(SignRecord::HasPaletteEntry(255));
    EXPECT_TRUE(SignRecord::HasPaletteEntry(254));
    const std::vector<uint8_t> entry{1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(SignRecord::DecodePaletteEntry(entry.data(), entry.size()).text, 3u);
    EXPECT_THROW(SignRecord::DecodePaletteEntry(entry.data(), 11), Stream::out_of_range);
}

TEST(SignRecordTest, LineChangeRunsFromOneAndFlipsAtEachStoredBit)
{
    const std::vector<SignRecord::SignLineBytes> lines{{0x30, 0, 0}, {0x31, 0, 0}, {0x30, 0, 0}, {0x31, 0, 0}};
    // The state starts at 1: stored 0 keeps 1, stored 1 flips it to 0, stored 0 keeps 0, stored 1
    // flips it back to 1. The other flag bits, 0x30, stay as they are.
    EXPECT_EQ(SignRecord::LineChanges(lines), (std::vector<uint8_t>{0x31, 0x30, 0x30, 0x31}));
}
}  // namespace
