/*
 * Parses the binary exit block of a map file and checks the exits, their ids and the rejection of
 * broken blocks. A block has a 16-byte header followed by records of 17 bytes, and its header
 * names the first record by its position in the file, so both writer and parser must be given the
 * same block position. A block spelled out in bytes is tested against the parser and the writer;
 * the other tests then build their blocks with the writer.
 */
#include "MapReader/Source/MapReader/MapObjects/ExitElement.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Objects/ExitBlock.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/MapFixtures/TestMapServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapReader::ExitElement;
using MapWriter::ExitBlock;

using MorvaTest::kGermany;
// Nonzero on purpose for these checks: with a block at 0, a position in the file and one in the
// block would be the same number.
constexpr uint32_t kExitBlockPosition = 7000;

std::vector<uint8_t> EncodedExits(const ExitBlock& block)
{
    const MapWriter::Bytes bytes = MapWriter::EncodeExitBlock(block, kExitBlockPosition);
    return {bytes.begin(), bytes.end()};
}

// The default box is the whole world, so no exit is filtered out unless a test passes a box.
std::vector<MapReader::IExit::Ptr> ParsedExits(const std::vector<uint8_t>& block,
                                               const Library::LONGRECT& box = Library::LONGRECT::World)
{
    return ExitElement::Parse(std::make_shared<MorvaTest::TestMapServices>(), block, kExitBlockPosition, box, kGermany);
}

// The example of the format: the first record right behind the header (bytes 12-15 = position + 16), two exits.
std::vector<uint8_t> GoldenExitBlock()
{
    // Numbers are little-endian: 0x68, 0x1B is 0x1B68, or 7016. A record is one signed flag byte
    // and four 32-bit values, 17 bytes in all, so 0xFF reads as -1 and the block is 16 + 2 * 17 =
    // 50 bytes long.
    return {
        0,    0,    0, 0, 2, 0,    0, 0, 0, 0,    0,    0,    0x68, 0x1B, 0,    0,  // two records from 7016
        0xFF, 0x10, 0, 0, 0, 0x20, 0, 0, 0, 0x40, 0x42, 0x0F, 0,    0x40, 0x4B, 0x4C,
        0,  // -1, 16, 32, (1000000, 5000000)
        0x05, 0x11, 0, 0, 0, 0x21, 0, 0, 0, 0x41, 0x42, 0x0F, 0,    0x41, 0x4B, 0x4C,
        0,  // 5, 17, 33, (1000001, 5000001)
    };
}

TEST(ExitElementTest, GoldenBlockGivesItsExitsWithTheirIds)
{
    const auto exits = ParsedExits(GoldenExitBlock());
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0]->GetPosition(), Library::LONGPOSITION(1000000, 5000000));
    EXPECT_EQ(exits[0]->GetFlags(), -1);
    EXPECT_EQ(exits[0]->GetNumberOffset(), 16);
    EXPECT_EQ(exits[0]->GetNameOffset(), 32);
    // The id is the offset within the block just behind the record: 16 + 17 = 33 here and 33 + 17
    // = 50 for the second exit.
    EXPECT_EQ(exits[0]->GetId(), MapReader::CExitIdImpl::Create(kGermany, 33));
    EXPECT_EQ(exits[0]->GetMapIso(), kGermany);
    EXPECT_EQ(exits[1]->GetPosition(), Library::LONGPOSITION(1000001, 5000001));
    EXPECT_EQ(exits[1]->GetFlags(), 5);
    EXPECT_EQ(exits[1]->GetId(), MapReader::CExitIdImpl::Create(kGermany, 50));
}

TEST(ExitElementTest, WriterBlockRoundTrips)
{
    const ExitBlock block{{{{1000000, 5000000}, -1, 16, 32}, {{1000001, 5000001}, 5, 17, 33}}, 0, {}, {}};
    EXPECT_EQ(EncodedExits(block), GoldenExitBlock());
}

// Exits on the box's edges are inside; a box across the 180-degree meridian keeps both sides of it.
TEST(ExitElementTest, ExitsInsideTheBoxAreKept)
{
    const ExitBlock block{{{{100, 200}, 0, 0, 0},
                           {{300, 400}, 0, 0, 0},
                           {{17999990, 0}, 0, 0, 0},
                           {{-17999990, 0}, 0, 0, 0},
                           {{0, 0}, 0, 0, 0}},
                          3,
                          {},
                          {}};
    struct Case
    {
        const char* name;
        Library::LONGRECT box;
        std::vector<Library::LONGPOSITION> positions;
    };
    // Boxes are given as left, top, right, bottom. In the second one left is greater than right,
    // which marks the crossing: longitudes from 17999000 up or from -17999000 down match, and the
    // exit at 0 does not.
    const Case cases[] = {
        {"edges", Library::LONGRECT(100, 400, 300, 200), {{100, 200}, {300, 400}}},
        {"across the meridian", Library::LONGRECT(17999000, 10, -17999000, -10), {{17999990, 0}, {-17999990, 0}}},
        {"outside all", Library::LONGRECT(500, 600, 700, 500), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Library::LONGPOSITION> positions;
        for (const auto& exit : ParsedExits(EncodedExits(block), c.box))
            positions.push_back(exit->GetPosition());
        EXPECT_EQ(positions, c.positions);
    }
    // The 3 moves the records three bytes away from the header. Ids count that gap, so the second
    // exit gets 53 and not 50.
    EXPECT_EQ(ParsedExits(EncodedExits(block)).at(1)->GetId(),
              MapReader::CExitIdImpl::Create(kGermany, 16 + 3 + 2 * 17));
}

TEST(ExitElementTest, BlocksWhoseRecordsDoNotLieWithinAreRejected)
{
    const ExitBlock one{{{{0, 0}, 0, 0, 0}}, 0, {}, {}};
    // The header claims two records, which need 50 bytes, while the block holds 33.
    ExitBlock more = one;
    more.recordCount = 2;
    ExitBlock before = one;
    before.firstRecordPosition = kExitBlockPosition - 1;
    // The block ends at 7033. A record starting at 7017 would end at 7034, one byte too far.
    ExitBlock past = one;
    past.firstRecordPosition = kExitBlockPosition + 17;
    // Subtracting the block position from 0 in unsigned arithmetic wraps to a huge offset, so the
    // bounds check must hold up against that as well.
    ExitBlock wrapping = one;
    wrapping.firstRecordPosition = 0;
    struct Case
    {
        const char* name;
        std::vector<uint8_t> block;
    };
    // The header takes 16 bytes, so 15 is the longest block that is too short for it. The last
    // case has its record in bounds and fails on the coordinate, even with the world as box.
    const Case cases[] = {
        {"empty", {}},
        {"short header", std::vector<uint8_t>(15, 0)},
        {"more records than held", EncodedExits(more)},
        {"first record before the block", EncodedExits(before)},
        {"first record too far on", EncodedExits(past)},
        {"first record at file start", EncodedExits(wrapping)},
        {"longitude no arc can take", EncodedExits({{{{INT32_MAX, 0}, 0, 0, 0}}, 0, {}, {}})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ParsedExits(c.block), Library::CFile::read_error);
    }
    // A header with no records is valid and gives an empty list, unlike a block of no bytes.
    EXPECT_TRUE(ParsedExits(EncodedExits({})).empty());
}
}  // namespace
