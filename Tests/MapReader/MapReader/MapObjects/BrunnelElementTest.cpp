/*
 * Decodes brunnel blocks and checks the points, flags and ids that come out, and which records a
 * bounding box lets through. A hand-written golden block fixes the byte layout, and a test that
 * the writer produces the same bytes lets the remaining tests build their blocks with the writer.
 * The block's file position goes into the parser because ids are made from file positions.
 */
#include "MapReader/Source/MapReader/MapObjects/BrunnelElement.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Objects/BrunnelBlock.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/GeoPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::CBrunnelElement;
using MapWriter::Brunnel;
using MapWriter::BrunnelBlock;
using Points = std::vector<Library::LONGPOSITION>;

using MorvaTest::kGermany;
// Nonzero, so that an id made from a position inside the block alone would not match.
constexpr uint32_t kBlockPosition = 5000;

std::vector<uint8_t> EncodedBrunnels(const BrunnelBlock& block)
{
    const MapWriter::Bytes bytes = MapWriter::EncodeBrunnelBlock(block);
    return {bytes.begin(), bytes.end()};
}

// The default box covers the world, so tests that are not about filtering get the brunnels of the
// whole block.
std::vector<MapReader::IBrunnel::Ptr> ParsedBrunnels(const std::vector<uint8_t>& block,
                                                     const Library::LONGRECT& box = Library::LONGRECT::World)
{
    return CBrunnelElement::Parse(block, kBlockPosition, box, kGermany);
}

// The example of the format: one brunnel of three points at (1000000, 5000000), steps (+10, -5) and (-3, +2), its
// descriptor 0x4003 (three points, a railway crossing) or 0x8003 (three points and the further flag).
std::vector<uint8_t> GoldenBlock(uint8_t descriptorHigh)
{
    // The 20-byte header has its record count at byte 4. A record is 16 bytes of bounds, a 2-byte
    // descriptor, an 8-byte first point and 4 bytes for each further point, here 16 + 2 + 8 + 8 =
    // 34 bytes.
    return {
        0,    0,
        0,    0,
        1,    0,
        0,    0,
        0,    0,
        0,    0,
        0,    0,
        0,    0,
        0,    0,
        0,    0,  // header: one record
        0x40, 0x42,
        0x0F, 0x00,
        0x40, 0x4B,
        0x4C, 0x00,  // left 1000000, top 5000000
        0x4A, 0x42,
        0x0F, 0x00,
        0x3B, 0x4B,
        0x4C, 0x00,            // right 1000010, bottom 4999995
        0x03, descriptorHigh,  // descriptor
        0x40, 0x42,
        0x0F, 0x00,
        0x40, 0x4B,
        0x4C, 0x00,  // (1000000, 5000000)
        0x0A, 0x00,
        0xFB, 0xFF,
        0xFD, 0xFF,
        0x02, 0x00,  // (+10, -5), (-3, +2)
    };
}

TEST(BrunnelElementTest, GoldenRecordGivesItsPointsFlagsAndId)
{
    const Points expected{{1000000, 5000000}, {1000010, 4999995}, {1000007, 4999997}};
    const auto railway = ParsedBrunnels(GoldenBlock(0x40));
    ASSERT_EQ(railway.size(), 1u);
    EXPECT_EQ(railway[0]->GetPoints(), expected);
    EXPECT_TRUE(railway[0]->IsRailwayCrossing());
    // The id does not use the start of the record but the position behind its first point, where
    // the steps begin: 5000 + 20 + 16 + 2 + 8 = 5046.
    EXPECT_EQ(railway[0]->GetId(), MapReader::CBrunnelIdImpl::Create(kGermany, kBlockPosition + 20 + 26));

    // The further flag shares the descriptor with the point count, so it must be masked off for
    // the count to stay 3, and it must not be taken for the railway flag.
    const auto flagged = ParsedBrunnels(GoldenBlock(0x80));
    ASSERT_EQ(flagged.size(), 1u);
    EXPECT_EQ(flagged[0]->GetPoints(), expected);
    EXPECT_FALSE(flagged[0]->IsRailwayCrossing());
}

TEST(BrunnelElementTest, WriterBlockRoundTrips)
{
    const BrunnelBlock block{{{{{1000000, 5000000}, {1000010, 4999995}, {1000007, 4999997}}, true, false, {}}}, {}};
    EXPECT_EQ(EncodedBrunnels(block), GoldenBlock(0x40));
}

// Records are found by their lengths whether they are kept or skipped; each brunnel is named here by its point
// count:
//
//   lat 5000100  1: (600000, 4000000)   3: [700000..700200]   2: [900000..900100]
TEST(BrunnelElementTest, OnlyBrunnelsMeetingTheBoxAreDecoded)
{
    // Three different point counts give three record lengths, 26, 34 and 30 bytes, so a wrong skip
    // would land inside a record.
    const Brunnel one{{{600000, 4000000}}, false, false, {}};
    const Brunnel three{{{700000, 5000100}, {700100, 5000000}, {700200, 5000100}}, false, false, {}};
    const Brunnel two{{{900000, 5000100}, {900100, 5000000}}, true, false, {}};
    const std::vector<uint8_t> block = EncodedBrunnels({{one, three, two}, {}});

    struct Case
    {
        const char* name;
        Library::LONGRECT box;
        std::vector<size_t> pointCounts;
    };
    const Case cases[] = {
        {"all", Library::LONGRECT::World, {1, 3, 2}},
        {"last only", Library::LONGRECT(850000, 5100000, 950000, 4900000), {2}},
        {"middle only", Library::LONGRECT(650000, 5100000, 750000, 4900000), {3}},
        {"edge touches", Library::LONGRECT(700200, 5100000, 800000, 4900000), {3}},
        {"none", Library::LONGRECT(0, 100, 100, 0), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<size_t> pointCounts;
        for (const auto& brunnel : ParsedBrunnels(block, c.box))
            pointCounts.push_back(brunnel->GetPoints().size());
        EXPECT_EQ(pointCounts, c.pointCounts);
    }

    const auto all = ParsedBrunnels(block);
    ASSERT_EQ(all.size(), 3u);
    const int32_t first = kBlockPosition + 20 + 26;
    EXPECT_EQ(all[0]->GetId(), MapReader::CBrunnelIdImpl::Create(kGermany, first));
    // The first record is 26 bytes long and the second 26 + 2 * 4 = 34, so the ids stand at 5046,
    // 5072 and 5106.
    EXPECT_EQ(all[1]->GetId(), MapReader::CBrunnelIdImpl::Create(kGermany, first + 26));
    EXPECT_EQ(all[2]->GetId(), MapReader::CBrunnelIdImpl::Create(kGermany, first + 26 + 34));
    EXPECT_EQ(all[2]->GetPoints(), (Points{{900000, 5000100}, {900100, 5000000}}));
    EXPECT_TRUE(all[2]->IsRailwayCrossing());
    EXPECT_EQ(all[1]->GetPoints(), (Points{{700000, 5000100}, {700100, 5000000}, {700200, 5000100}}));
}

TEST(BrunnelElementTest, BoundsAcrossTheDateLineMeetBoxesOnBothSides)
{
    // The last point lies 1000 past 18000000, which is the same longitude as -17999000. The bounds
    // therefore meet a box ending at 17999500 as well as one starting at -17999900, but not a box
    // near longitude 0.
    const Brunnel across{{{17999000, 100}, {18000000, 100}, {18000000 + 1000, 100}}, false, false, {}};
    const std::vector<uint8_t> block = EncodedBrunnels({{across}, {}});
    EXPECT_EQ(ParsedBrunnels(block, Library::LONGRECT(17990000, 200, 17999500, 0)).size(), 1u);
    EXPECT_EQ(ParsedBrunnels(block, Library::LONGRECT(-17999900, 200, -17990000, 0)).size(), 1u);
    EXPECT_EQ(ParsedBrunnels(block, Library::LONGRECT(0, 200, 1000, 0)).size(), 0u);
}

TEST(BrunnelElementTest, EmptyBlockGivesNoBrunnels)
{
    EXPECT_TRUE(ParsedBrunnels(EncodedBrunnels({})).empty());
}

TEST(BrunnelElementTest, BlocksThatAreNotWholeAreRejected)
{
    const Brunnel two{{{0, 0}, {10, 10}}, false, false, {}};
    std::vector<uint8_t> cut = EncodedBrunnels({{two}, {}});
    // Takes one byte off the last step, so the record is shorter than its point count says.
    cut.pop_back();
    Brunnel noPoints = two;
    noPoints.pointCount = 0;
    Brunnel morePoints = two;
    morePoints.pointCount = 3;
    struct Case
    {
        const char* name;
        std::vector<uint8_t> block;
    };
    const Case cases[] = {
        {"empty", {}},
        {"short header", std::vector<uint8_t>(19, 0)},
        {"more records than held", EncodedBrunnels({{two}, 2})},
        {"last step cut", cut},
        {"record without points", EncodedBrunnels({{noPoints, two}, {}})},
        {"more points than held", EncodedBrunnels({{morePoints}, {}})},
        {"longitude no arc can take", EncodedBrunnels({{{{{INT32_MIN, 0}}, false, false, {}}}, {}})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ParsedBrunnels(c.block), Library::CFile::read_error);
        // This box is the single point (0, -100), which the bounds of the valid brunnel do not
        // meet. Damage has to be found even when records are skipped, as a bad length would
        // misplace the records behind it.
        EXPECT_THROW(ParsedBrunnels(c.block, Library::LONGRECT(0, -100, 0, -100)), Library::CFile::read_error);
    }
}
}  // namespace
