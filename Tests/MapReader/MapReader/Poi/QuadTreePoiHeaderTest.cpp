/*
 * Checks the parsing of the header of a POI tree file and the grid arithmetic built on it.
 * HeaderOf encodes a file description and parses the header bytes cut out of the result, so both
 * tests of valid fields and of refused ones go through real file content. The parsed header then
 * feeds GetIntersectionIndices, which turns a query rectangle into a range of cells, and
 * GetRootRects, which makes a root rectangle for each cell of such a range.
 */
#include "MapReader/Source/MapReader/Poi/QuadTreePoiHeader.h"

#include "Library/Source/File/CFile.h"
#include "MapWriter/Poi/QuadTreePoiFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
namespace PoiTreeDetail = MapReader::PoiReader::Deprecated::Detail;
using MapReader::Deprecated::POIHEADER;

// A 2 x 3 grid of 100 x 200 cells from (1000, 5000), with a table word per cell.
MapWriter::QuadTreePoiFile Grid()
{
    MapWriter::QuadTreePoiFile file;
    file.xCount = 2;
    file.yCount = 3;
    file.cellWidth = 100;
    file.cellHeight = 200;
    file.gridLeft = 1000;
    file.gridBottom = 5000;
    file.lastLevelCardinality = 4;
    // 2 x 3 cells need six words in each of the two tables. At 4 bytes a word, a table takes 24
    // bytes.
    file.roots.resize(6);
    file.globalRoots.resize(6);
    return file;
}

POIHEADER HeaderOf(const MapWriter::QuadTreePoiFile& file)
{
    const MapWriter::Bytes content = MapWriter::EncodeQuadTreePoiFile(file).content;
    const std::vector<uint8_t> header(content.begin() + PoiTreeDetail::kPoiHeaderPosition,
                                      content.begin() + PoiTreeDetail::kPoiHeaderPosition +
                                          PoiTreeDetail::kPoiHeaderSize);
    // The parser gets the size of the whole file beside the header bytes, because it has to check
    // that the tables lie inside the file.
    return PoiTreeDetail::ParsePoiHeader(header, static_cast<uint32_t>(content.size()));
}

TEST(QuadTreePoiHeaderTest, FieldsAtTheirPositions)
{
    const POIHEADER header = HeaderOf(Grid());
    EXPECT_EQ(header.xCount, 2);
    EXPECT_EQ(header.yCount, 3);
    EXPECT_EQ(header.cellWidth, 100);
    EXPECT_EQ(header.cellHeight, 200);
    EXPECT_EQ(header.gridLeft, 1000);
    EXPECT_EQ(header.gridBottom, 5000);
    // The first table starts at 60 and the second follows it directly: 60 + 24 = 84, and 84 + 24
    // gives the file's 108 bytes.
    EXPECT_EQ(header.offset, 60);
    EXPECT_EQ(header.globalOffset, 84);
    EXPECT_EQ(header.lastLevelCardinality, 4);
}

// Headers that would divide by zero, overflow the grid or read tables and leaves outside the file (the file of
// Grid() is 108 bytes long).
TEST(QuadTreePoiHeaderTest, RefusesHeadersThatCannotBeUsed)
{
    // Each entry spoils a fresh Grid(). The left edge INT32_MAX - 150 overflows because two
    // columns add 200, and half of INT32_MAX overflows over three rows. Offset 100 lies inside the
    // file, but its 24-byte table would end at 124, past byte 108. A multiplication in 32 bits
    // could wrap the huge counts to a small size and let them through.
    const std::function<void(MapWriter::QuadTreePoiFile&)> lies[] = {
        [](auto& file) { file = MapWriter::QuadTreePoiFile(); },  // all zero, as a failed read leaves it
        [](auto& file) { file.cellWidth = 0; },
        [](auto& file) { file.cellHeight = -200; },
        [](auto& file) { file.xCount = 0; },
        [](auto& file) { file.yCount = -3; },
        [](auto& file) { file.gridLeft = INT32_MAX - 150; },
        [](auto& file) { file.cellHeight = INT32_MAX / 2; },
        [](auto& file) { file.xCount = 0x40000000; },  // a table of 4 x 2^30 x 3 bytes
        [](auto& file)                                 // a table of almost 2^64 bytes in a grid of 1 x 1 cells
        {
            file.xCount = file.yCount = INT32_MAX;
            file.cellWidth = file.cellHeight = 1;
            file.gridLeft = file.gridBottom = INT32_MIN;
        },
        [](auto& file) { file.offset = 100; },
        [](auto& file) { file.globalOffset = -4; },
        [](auto& file) { file.lastLevelCardinality = 28; },
        [](auto& file) { file.lastLevelCardinality = -1; },
    };
    for (size_t k = 0; k < std::size(lies); ++k)
    {
        SCOPED_TRACE(k);
        MapWriter::QuadTreePoiFile file = Grid();
        lies[k](file);
        EXPECT_THROW(HeaderOf(file), Library::CFile::read_error);
    }
    // 27 is the largest cardinality that is accepted, the neighbour of the 28 refused above.
    MapWriter::QuadTreePoiFile widest = Grid();
    widest.lastLevelCardinality = 27;
    EXPECT_EQ(HeaderOf(widest).lastLevelCardinality, 27);
}

TEST(QuadTreePoiHeaderTest, CellsOfAQuery)
{
    const POIHEADER header = HeaderOf(Grid());  // x 1000..1200, y 5000..5600
    // Both ends of a range are inclusive, and an end below its start means no cells. In the first
    // case the columns are 50 / 100 = 0 and 150 / 100 = 1, and the rows 100 / 200 = 0 and 250 /
    // 200 = 1. In the third, a turn is 36000000 units: the left edge is one turn away and the
    // right edge two, so each has to be brought back on its own.
    const struct
    {
        Library::LONGRECT query;
        PoiTreeDetail::TCellRange cells;
    } cases[] = {
        {{1050, 5250, 1150, 5100}, {0, 1, 0, 1}},
        {{0, 9000000, 9000000, 0}, {0, 1, 0, 2}},                        // clamped to the grid
        {{1000 + 36000000, 5000, 1199 + 72000000, 5000}, {0, 1, 0, 0}},  // whole turns away
        {{2000, 5250, 3000, 5100}, {0, -1, 0, -1}},                      // misses the grid
        {{1150, 5250, 1050, 5100}, {1, 0, 0, 1}},                        // across the meridian: no column
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.query.lLeft << " " << c.query.lTop << " " << c.query.lRight << " "
                                        << c.query.lBottom);
        const PoiTreeDetail::TCellRange cells = PoiTreeDetail::GetIntersectionIndices(c.query, header);
        EXPECT_EQ(cells.x0, c.cells.x0);
        EXPECT_EQ(cells.x1, c.cells.x1);
        EXPECT_EQ(cells.y0, c.cells.y0);
        EXPECT_EQ(cells.y1, c.cells.y1);
    }
}

// Rows from the south, each from the west; a cell's rectangle and the header values every cell carries.
TEST(QuadTreePoiHeaderTest, RootCellsRowByRow)
{
    const POIHEADER header = HeaderOf(Grid());
    // The query covers both columns, and rows (5300 - 5000) / 200 = 1 to (5450 - 5000) / 200 = 2,
    // which makes four cells; row 0 is left out.
    const std::vector<MapReader::Deprecated::CPoiRootRectangle> roots =
        PoiTreeDetail::GetRootRects(header, Library::CIso("deu"), {1050, 5450, 1150, 5300});
    ASSERT_EQ(roots.size(), 4u);
    const int expected[4][2] = {{0, 1}, {1, 1}, {0, 2}, {1, 2}};
    for (size_t k = 0; k < roots.size(); ++k)
    {
        EXPECT_EQ(roots[k].GetIndexX(), expected[k][0]);
        EXPECT_EQ(roots[k].GetIndexY(), expected[k][1]);
        EXPECT_EQ(roots[k].GetIso(), Library::CIso("deu"));
        EXPECT_EQ(roots[k].GetOffset(), 60);
        EXPECT_EQ(roots[k].GetGlobalOffset(), 84);
        EXPECT_EQ(roots[k].GetYCount(), 3);
        EXPECT_EQ(roots[k].GetLastLevelCardinality(), 4);
    }
    // Cell (1, 1) starts at 1000 + 100 and 5000 + 200 and is 100 wide and 200 high. The area is
    // the whole cell, not its overlap with the query.
    EXPECT_EQ(roots[1].GetArea(), Library::LONGRECT(1100, 5400, 1200, 5200));
    EXPECT_EQ(PoiTreeDetail::GetArea(header, 0, 0), Library::LONGRECT(1000, 5200, 1100, 5000));
}
}  // namespace
