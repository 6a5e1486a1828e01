/*
 * Checks how rectangles are appended to a buffer and how level and area files are put together
 * from them. A rectangle is a 9-byte header, a table of 12-byte records and then the element data,
 * with positions counted from the start of the buffer. The encoders also return where they put
 * things, and the tests compare these results with the bytes.
 */
#include "MapWriter/Rectangles/RectangleFiles.h"

#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapWriter::Bytes;
using MapWriter::MapRectangle;
using MorvaTest::I32At;
using MorvaTest::Slice;
using MorvaTest::U32At;

// Elements 3 and 50, two and three bytes.
MapRectangle TwoElements()
{
    MapRectangle rectangle;
    rectangle.elements = {{3, {0xA1, 0xA2}, {}, {}}, {50, {0xB1, 0xB2, 0xB3}, {}, {}}};
    return rectangle;
}

TEST(RectangleFilesTest, RectangleIsHeaderTableThenElementData)
{
    // Ten bytes already in the buffer show that positions are absolute and do not start at the
    // rectangle.
    Bytes file(10, 0xEE);
    const MapWriter::PlacedRectangle placed = MapWriter::AppendRectangle(file, TwoElements());

    // header at 10, table at 19 (2 × 12 bytes), data at 43 and 45
    EXPECT_EQ(placed.headerPosition, 10u);
    ASSERT_EQ(file.size(), 48u);
    EXPECT_EQ(Slice(file, 10, 9), (Bytes{'T', 'C', 'E', 'R', 2, 19, 0, 0, 0}));
    // Each record holds number, begin and end. The end is exclusive, so 45 closes element 3 and
    // opens element 50.
    EXPECT_EQ(Slice(file, 19, 24),
              (Bytes{3, 0, 0, 0, 43, 0, 0, 0, 45, 0, 0, 0, 50, 0, 0, 0, 45, 0, 0, 0, 48, 0, 0, 0}));
    EXPECT_EQ(Slice(file, 43, 5), (Bytes{0xA1, 0xA2, 0xB1, 0xB2, 0xB3}));
    ASSERT_EQ(placed.slots.size(), 2u);
    EXPECT_EQ(placed.slots[1].begin, 45u);
    EXPECT_EQ(placed.slots[1].end, 48u);
}

TEST(RectangleFilesTest, KnobsWriteCountsAndSlotsThatLie)
{
    MapRectangle rectangle = TwoElements();
    rectangle.count = 200;
    rectangle.elements[1].begin = 0x1000;
    rectangle.elements[1].end = 0x10;
    Bytes file;
    const MapWriter::PlacedRectangle placed = MapWriter::AppendRectangle(file, rectangle);

    // The false count changes just its byte: the table still has two records, and the second is
    // found at 9 + 12.
    EXPECT_EQ(file[4], 200);
    EXPECT_EQ(U32At(file, 9 + 12 + 4), 0x1000u);
    EXPECT_EQ(U32At(file, 9 + 12 + 8), 0x10u);
    // The returned slot repeats the overridden begin, not the place where the data really stands.
    EXPECT_EQ(placed.slots[1].begin, 0x1000u);
}

TEST(RectangleFilesTest, LevelFileHasItsHeaderAtTheOffsetBehindTheLead)
{
    MapWriter::LevelFile level;
    level.lead = {1, 2, 3};
    level.levelHeaderOffset = 8;
    level.header.treePosition = 24;
    level.rectangles = {TwoElements()};
    const MapWriter::WrittenRectangleFile written = MapWriter::EncodeLevelFile(level);

    // Zeros fill the gap between the three lead bytes and the header at 8. The header takes 16
    // bytes, so the first rectangle starts at 24.
    EXPECT_EQ(Slice(written.content, 0, 8), (Bytes{1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Slice(written.content, 8, 4), (Bytes{'2', 'V', 'E', 'L'}));
    EXPECT_EQ(U32At(written.content, 16), 24u);
    ASSERT_EQ(written.rectangles.size(), 1u);
    EXPECT_EQ(written.rectangles[0].headerPosition, 24u);
    EXPECT_EQ(Slice(written.content, 24, 4), (Bytes{'T', 'C', 'E', 'R'}));

    // An offset of 2 would put the header inside the three-byte lead.
    level.levelHeaderOffset = 2;
    EXPECT_THROW(MapWriter::EncodeLevelFile(level), std::invalid_argument);
}

TEST(RectangleFilesTest, AreaCellTableListsHeadersColumnByColumn)
{
    // 2 columns × 2 rows: (0,0) and (1,1) hold rectangles.
    MapWriter::AreaFile area;
    area.header.columns = 2;
    area.header.rows = 2;
    area.header.cellWidth = 100;
    area.header.cellHeight = 100;
    // The keys are indices into the cell table; the cells left out, 1 and 2, read 0xFFFFFFFF
    // there.
    area.cells = {{0, TwoElements()}, {3, TwoElements()}};
    const MapWriter::WrittenRectangleFile written = MapWriter::EncodeAreaFile(area);

    // The position was left unset, so the encoder puts the table right behind the 48-byte header.
    EXPECT_EQ(I32At(written.content, 40), 48);
    ASSERT_EQ(written.rectangles.size(), 2u);
    EXPECT_EQ(written.rectangles[0].headerPosition, 64u);
    // The four table words end at 64, and a rectangle of two elements takes 9 + 24 + 5 = 38 bytes.
    EXPECT_EQ(written.rectangles[1].headerPosition, 64u + 38u);
    EXPECT_EQ(U32At(written.content, 48), 64u);
    EXPECT_EQ(U32At(written.content, 52), 0xFFFFFFFFu);
    EXPECT_EQ(U32At(written.content, 56), 0xFFFFFFFFu);
    EXPECT_EQ(U32At(written.content, 60), 102u);

    // Position 40 lies inside the header itself, so the table would overwrite it.
    area.header.cellTablePosition = 40;
    EXPECT_THROW(MapWriter::EncodeAreaFile(area), std::invalid_argument);
}
}  // namespace
