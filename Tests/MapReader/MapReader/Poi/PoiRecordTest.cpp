/*
 * Checks the decoding of POI tiles: the 26-byte record, the tile header, the table of categories
 * and the choice of blocks to read. The header says where the table lies, and the table gives the
 * start of each category's block. A block ends at the next start, the last one at an end passed
 * in, and a filter selects the categories wanted.
 */
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "MapReader/Source/MapReader/Poi/PoiTileLayout.h"

#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::EPoiType;
using MapReader::ReadPoiRecord;
using MapReader::TPoiPlaces;
using MapReader::TPoiRecord;
namespace PoiTileLayout = MapReader::PoiTileLayout;
using Bytes = std::vector<uint8_t>;

// Golden bytes as the format tables give them, so that reader and writer cannot share one misreading.
const Bytes kRecord = {
    0x03, 0x00,              // category 3, Museum
    0xFF, 0xFF, 0xFF, 0xFF,  // brand name offset -1
    0x01, 0x00, 0x00, 0x80,  // name offset: index 1 of the tile's table
    0x88, 0x13, 0x00, 0x00,  // detail offset 5000
    0xF4, 0x01, 0x00, 0x00,  // x 500
    0xBC, 0x02, 0x00, 0x00,  // y 700
    0x0A, 0x00,              // dx 10
    0xEC, 0xFF,              // dy -20
};

TEST(PoiRecordTest, ReadsEveryFieldOfTheRecord)
{
    Library::IStream<unsigned char> stream(kRecord.data(), kRecord.size());
    const TPoiRecord record = ReadPoiRecord(stream);
    EXPECT_EQ(record.category, EPoiType::Museum);
    EXPECT_EQ(record.brandNameOffset, -1);
    EXPECT_EQ(record.nameOffset, int32_t(0x80000001));
    EXPECT_EQ(record.detailOffset, 5000);
    // Exactly the 26 bytes of one record are consumed.
    EXPECT_EQ(stream.GetRemaining(), 0u);

    // The flag tells which place x and y hold. With false they are the position, and the entry
    // point is found by subtracting: 500 - 10 = 490, 700 + 20 = 720. With true they are the entry
    // point, and the position is found by adding: 510 and 680.
    const TPoiPlaces stored = PoiPlacesOf(record, false);
    EXPECT_EQ(stored.position, Library::LONGPOSITION(500, 700));
    EXPECT_EQ(stored.entryPoint, Library::LONGPOSITION(490, 720));
    const TPoiPlaces entered = PoiPlacesOf(record, true);
    EXPECT_EQ(entered.entryPoint, Library::LONGPOSITION(500, 700));
    EXPECT_EQ(entered.position, Library::LONGPOSITION(510, 680));
}

TEST(PoiTileLayoutTest, ReadsHeaderAndCategoryTable)
{
    // Numbers are little-endian: 0x10, 0x27 is 10000. The bytes 0xAA to 0xDD must not show up in
    // any of the three fields checked.
    const PoiTileLayout::THeader header =
        PoiTileLayout::ReadHeader({0x10, 0x27, 0, 0, 0x28, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0xDD, 0x00, 0x10, 0, 0});
    EXPECT_EQ(header.recordsEnd, 10000u);
    EXPECT_EQ(header.multilangTableOffset, 40u);
    EXPECT_EQ(header.categoryTableOffset, 4096u);

    // Two entries of six bytes, a two-byte category and a four-byte offset, make 12.
    EXPECT_EQ(PoiTileLayout::CheckedCategoryTableSize({0x02, 0x00}, 100), 12u);
    // Museum at 5000 and Castle at 5000: the museum block ends where it starts.
    const std::vector<PoiTileLayout::TCategoryEntry> entries =
        PoiTileLayout::ReadCategoryEntries({0x03, 0x00, 0x88, 0x13, 0, 0, 0x58, 0x00, 0x88, 0x13, 0, 0});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].category, EPoiType::Castle);
    EXPECT_EQ(entries[1].blockOffset, 5000u);

    CLogCapture log;
    // The castle block is last and ends at the given 5078, so its length is 78, three records. The
    // museum block has length 0: it is logged and left out, and the rest is still returned.
    const std::vector<PoiTileLayout::TBlock> blocks =
        PoiTileLayout::WantedBlocks(entries, 5078, {EPoiType::Unknown}, 10000, Library::CIso("fra"));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].offset, 5000u);
    EXPECT_EQ(blocks[0].length, 78u);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E Invalid poi category block size: 0iso: fra"}));
}

TEST(PoiTileLayoutTest, FilterPassesAllForUnknownAndNoneWhenEmpty)
{
    const struct
    {
        // Unknown acts as a wildcard; without it the category itself has to be listed.
        std::vector<EPoiType> filter;
        bool passes;
    } cases[] = {
        {{EPoiType::Unknown}, true},
        {{EPoiType::Bank, EPoiType::Museum}, true},
        {{EPoiType::Bank}, false},
        {{}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.filter.size());
        EXPECT_EQ(PoiTileLayout::PassesFilter(EPoiType::Museum, c.filter), c.passes);
    }
}
}  // namespace
