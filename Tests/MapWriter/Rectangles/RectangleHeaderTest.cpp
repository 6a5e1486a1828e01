/*
 * Pins the bytes of the level, area and rectangle headers and of the element table, each encoded
 * alone. Positions are written as given here, since no file surrounds the headers that could
 * supply them.
 */
#include "MapWriter/Rectangles/RectangleHeader.h"
#include "MapWriter/Rectangles/AreaHeader.h"
#include "MapWriter/Rectangles/LevelHeader.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapWriter::Bytes;

TEST(RectangleHeaderTest, LevelHeaderIsChunkTreePositionAndFourUnreadBytes)
{
    MapWriter::LevelHeader header;
    header.chunk.features = MapWriter::LevelHeaderLayout::kTimeDependentDirectionsBit;
    header.treePosition = 0x00012345;
    // The eight-byte chunk comes first, so the tree position stands at 8 and the header ends at
    // 16.
    EXPECT_EQ(MapWriter::EncodeLevelHeader(header),
              (Bytes{0x32, 0x56, 0x45, 0x4C, 0x02, 0x31, 0x30, 0x61, 0x45, 0x23, 0x01, 0x00, 0, 0, 0, 0}));
}

TEST(RectangleHeaderTest, AreaHeaderFollowsEightUnkeptBytes)
{
    MapWriter::AreaHeader header;
    header.columns = 3;
    header.rows = 2;
    header.cellWidth = 1000;
    header.cellHeight = 500;
    // A negative width shows that the value is stored as a signed 32-bit number.
    header.level9CellWidth = -1;
    header.level9CellHeight = 7;
    header.cellTablePosition = 48;
    const Bytes expected = {
        0,    0,    0,    0,    0, 0, 0, 0,                                      // not kept
        3,    0,    0,    0,    2, 0, 0, 0, 0xE8, 0x03, 0, 0, 0xF4, 0x01, 0, 0,  // grid, cell size
        0,    0,    0,    0,    0, 0, 0, 0,                                      // not read
        0xFF, 0xFF, 0xFF, 0xFF, 7, 0, 0, 0,                                      // level-9 cell size
        48,   0,    0,    0,    0, 0, 0, 0,                                      // cell table, not read
    };
    EXPECT_EQ(MapWriter::EncodeAreaHeader(header), expected);
}

TEST(RectangleHeaderTest, RectangleHeaderAndTableRecords)
{
    MapWriter::RectangleHeader header;
    header.tablePosition = 0x0102;
    // The last member fills the three bytes between the element number and its begin; left empty,
    // they are zero.
    header.slots = {{3, 0x10, 0x20, {}}, {50, 0x20, 0x1020, {1, 2, 3}}};
    EXPECT_EQ(MapWriter::EncodeRectangleHeader(header), (Bytes{0x54, 0x43, 0x45, 0x52, 2, 0x02, 0x01, 0, 0}));
    EXPECT_EQ(MapWriter::EncodeElementTable(header.slots),
              (Bytes{3, 0, 0, 0, 0x10, 0, 0, 0, 0x20, 0, 0, 0, 50, 1, 2, 3, 0x20, 0, 0, 0, 0x20, 0x10, 0, 0}));

    // A count set by hand replaces the number of slots, which gave the 2 above.
    header.count = 200;
    header.tag = "RECT";
    EXPECT_EQ(MapWriter::EncodeRectangleHeader(header), (Bytes{'R', 'E', 'C', 'T', 200, 0x02, 0x01, 0, 0}));
    // The tag is written character by character and must have exactly the four bytes the header
    // has for it; three are refused.
    header.tag = "TCE";
    EXPECT_THROW(MapWriter::EncodeRectangleHeader(header), std::invalid_argument);
}
}  // namespace
