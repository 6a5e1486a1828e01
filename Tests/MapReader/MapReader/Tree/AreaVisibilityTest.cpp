/*
 * Checks which cells of an area file's grid are returned for a box and which bytes are read to
 * find them. Header encodes a model area file, writes it to disk and opens it through a
 * RecordingFile, which notes reads and can fail one of them; Cells then runs ReadCells on that
 * header in the pool. The tests search Germany's grid or an altered copy of it and compare the
 * rectangles, the recorded reads or the error. A call of Header replaces m_file, so the recorded
 * reads belong to the latest header.
 */
#include "MapReader/Source/MapReader/Tree/AreaVisibility.h"

#include "Library/Source/File/CFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/RecordingFile.h"
#include "Support/MapFixtures/PooledMapFolderFixture.h"
#include "Support/WriterFixtures/RectangleMaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using MapWriter::EMapFileKind;
using MorvaTest::RecordingFile;

// Germany's area grid (RectangleMaps.h) read from a recording file.
class AreaVisibilityTest : public MorvaTest::PooledMapFolderFixture
{
protected:
    // The grid of the area file, whose read at failAt fails.
    CMapFileInfo::AreaHeaderPtr Header(const MapWriter::AreaFile& area, std::optional<uint32_t> failAt = std::nullopt)
    {
        // The file on disk and the header struct both come from these bytes, so a changed count or
        // cell size shows up in both.
        const MapWriter::Bytes bytes = MapWriter::EncodeAreaFile(area).content;
        WriteMapFile("deu.ar2", std::string(bytes.begin(), bytes.end()));
        m_file = std::make_shared<RecordingFile>(failAt);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns the header.
        EXPECT_TRUE(m_file->Open(MapPath("deu.ar2").c_str(), Library::CFile::EAccessMode::Read).IsSuccess());
        auto header = std::make_shared<CMapFileInfo::AreaHeader>();
        header->file = m_file;
        // Copied from memory, not read through m_file, so that the recording starts empty and
        // holds only what ReadCells reads.
        std::memcpy(&header->header, bytes.data() + 8, sizeof(AREAFILEHEADER));
        return header;
    }

    // The query is the box searched and box is the extent the grid is laid over, both as left,
    // top, right, bottom. Columns count from the left edge and rows from the bottom edge upwards.
    Library::CFuture<std::vector<MapRectangle>> Cells(const CMapFileInfo::AreaHeaderPtr& header,
                                                      const Library::LONGRECT& query, int legacyLevel = 2,
                                                      const Library::LONGRECT& box = {0, 5000000, 1000000, 4000000})
    {
        return MapReader::AreaVisibility::ReadCells({legacyLevel, query, box, Library::CIso("deu")}, header, m_pool);
    }

    const MapWriter::AreaFile m_area = MorvaTest::RectangleMaps::Germany().areas.at(EMapFileKind::Area2);
    std::shared_ptr<RecordingFile> m_file;
};

TEST_F(AreaVisibilityTest, OnlyTheColumnsThatMeetTheBoxAreReadEachOnceForItsRows)
{
    const CMapFileInfo::AreaHeaderPtr header = Header(m_area);
    const uint32_t grid = header->header.cellTablePosition;
    // Columns 1 and 2 (the edge at x 500000), rows 0 to 1 (the edge at y 4250000).
    Library::CFuture<std::vector<MapRectangle>> cells = Cells(header, {500000, 4250000, 500000, 4200000});
    ASSERT_TRUE(ResolvesInTime(cells));
    const std::vector<MapRectangle> found = cells.GetValue();
    ASSERT_EQ(found.size(), 3u);  // c1r0, c2r0, c2r1; c1r1 is empty
    EXPECT_EQ(found[0].m_rect, Library::LONGRECT(250000, 4250000, 500000, 4000000));
    // The expected index is the file position of the cell's table entry plus 1: column 1 × 4 rows
    // × 4 bytes, row 0, then 1.
    EXPECT_EQ(found[0].m_nIndex, static_cast<int32_t>(grid + 4 * 4 + 0 + 1));
    EXPECT_EQ(found[2].m_rect, Library::LONGRECT(500000, 4500000, 750000, 4250000));
    // The table is stored column by column with 4 bytes a cell, so column 1 starts at entry 4 and
    // column 2 at entry 8. Rows 0 and 1 of a column make one read of 2 × 4 = 8 bytes. Multisets
    // leave the order of the two reads open but still show a column read twice.
    const std::vector<RecordingFile::ReadAt> reads = m_file->TakeReads();
    EXPECT_EQ(std::multiset<RecordingFile::ReadAt>(reads.begin(), reads.end()),
              (std::multiset<RecordingFile::ReadAt>{{grid + 4 * 4, 8}, {grid + 4 * 8, 8}}));
}

TEST_F(AreaVisibilityTest, AFailedColumnReadFailsWithAReadError)
{
    // The box below meets columns 1 and 2 in row 0. Only the read of column 1 fails, and that must
    // fail the whole result instead of leaving just the cell of column 2.
    const uint32_t column1 = MapWriter::AreaHeaderLayout::kSize + 4 * 4;
    Library::CFuture<std::vector<MapRectangle>> cells =
        Cells(Header(m_area, column1), {300000, 4100000, 600000, 4050000});
    ASSERT_TRUE(ResolvesInTime(cells));
    EXPECT_THROW(cells.GetValue(), Library::CFile::read_error);
}

TEST_F(AreaVisibilityTest, AGridThatRunsPastItsFileFailsWithAReadError)
{
    struct Case
    {
        const char* what;
        void (*lie)(MapWriter::AreaFile&);
    };
    // In the second case 2^31 columns × 2^31 rows × 4 bytes is 2^64, which is 0 in 64-bit
    // arithmetic and would pass for a grid that fits the file.
    const Case cases[] = {
        {"more columns than the file holds", [](MapWriter::AreaFile& area) { area.header.columns = 100000; }},
        {"counts whose grid size wraps past 2^64 bytes",
         [](MapWriter::AreaFile& area)
         {
             area.header.columns = INT32_MIN;
             area.header.rows = INT32_MIN;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MapWriter::AreaFile area = m_area;
        // Set before the lie, so that the file keeps its 16 cells while the header claims more.
        area.tableCells = area.TableCells();  // the table of the true grid
        c.lie(area);
        Library::CFuture<std::vector<MapRectangle>> cells = Cells(Header(area), {100000, 4100000, 110000, 4050000});
        ASSERT_TRUE(ResolvesInTime(cells));
        EXPECT_THROW(cells.GetValue(), Library::CFile::read_error);
        // The box needs column 0 only, and its cells are in the file. The error therefore has to
        // come from a check of the whole grid before the first read.
        EXPECT_TRUE(m_file->TakeReads().empty());
    }
}

TEST_F(AreaVisibilityTest, GridsWithoutCellsGiveNone)
{
    struct Case
    {
        const char* what;
        int legacyLevel;
        void (*change)(MapWriter::AreaFile&);
    };
    // A cell size of 0 or less cannot be used to divide the box into columns and rows, so such a
    // grid counts as empty and is not an error, although the box covers all of it.
    const Case cases[] = {
        {"no columns", 2, [](MapWriter::AreaFile& area) { area.header.columns = 0; }},
        {"a cell width of 0", 2, [](MapWriter::AreaFile& area) { area.header.cellWidth = 0; }},
        {"a negative cell height", 2, [](MapWriter::AreaFile& area) { area.header.cellHeight = -250000; }},
        {"level 9 without a level-9 cell width", 9, [](MapWriter::AreaFile&) {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MapWriter::AreaFile area = m_area;
        area.tableCells = area.TableCells();
        c.change(area);
        Library::CFuture<std::vector<MapRectangle>> cells =
            Cells(Header(area), {0, 5000000, 1000000, 4000000}, c.legacyLevel);
        ASSERT_TRUE(ResolvesInTime(cells));
        EXPECT_TRUE(cells.GetValue().empty());
    }
}

// At legacy level 9 the grid takes the level-9 cell size (here twice the other levels' 250000 each way).
TEST_F(AreaVisibilityTest, Level9TakesTheLevel9CellSize)
{
    MapWriter::AreaFile area = m_area;
    area.header.level9CellWidth = 500000;
    area.header.level9CellHeight = 500000;
    const CMapFileInfo::AreaHeaderPtr header = Header(area);
    struct Case
    {
        int legacyLevel;
        Library::LONGRECT cell;
    };
    // At level 2, x 300000 falls in column 300000 / 250000 = 1; at level 9 it falls in column
    // 300000 / 500000 = 0. Both cases use the same header, so only the level decides.
    const Case cases[] = {
        {2, {250000, 4250000, 500000, 4000000}},  // column 1, row 0
        {9, {0, 4500000, 500000, 4000000}},       // column 0, row 0
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.legacyLevel);
        Library::CFuture<std::vector<MapRectangle>> cells =
            Cells(header, {300000, 4100000, 300000, 4100000}, c.legacyLevel);
        ASSERT_TRUE(ResolvesInTime(cells));
        const std::vector<MapRectangle> found = cells.GetValue();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].m_rect, c.cell);
    }
}

TEST_F(AreaVisibilityTest, ACellReachingPastTheNorthPoleEndsAtTheTopOfTheMap)
{
    // One row of 1000001 from 80 degrees north: its top would lie at 90.00001 degrees.
    MapWriter::AreaFile area = m_area;
    area.header.cellHeight = 1000001;
    Library::CFuture<std::vector<MapRectangle>> cells =
        Cells(Header(area), {100000, 8500000, 110000, 8400000}, 2, {0, 9000000, 1000000, 8000000});
    ASSERT_TRUE(ResolvesInTime(cells));
    const std::vector<MapRectangle> found = cells.GetValue();
    ASSERT_EQ(found.size(), 1u);
    // The top, 8000000 + 1000001 = 9000001, is cut to 9000000; the other edges stay where the grid
    // puts them.
    EXPECT_EQ(found[0].m_rect, Library::LONGRECT(0, 9000000, 250000, 8000000));
}
}  // namespace
