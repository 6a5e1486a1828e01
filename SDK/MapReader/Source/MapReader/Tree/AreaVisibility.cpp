/*
 * Selects the cells of a map's area grid that meet a query and reads just the part of the cell
 * table that covers them. The table holds one 32-bit value per cell, column after column, with
 * rows counted from the south edge of the map's box. ReadCells checks that the table fits the
 * file, narrows the query to a range of rows and a set of columns, and starts one read per column.
 * ColumnCells turns each column's bytes into rectangles, leaving out empty cells and those that
 * fail the exact test.
 */
#include "MapReader/Source/MapReader/Tree/AreaVisibility.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapReader/Source/MapReader/Map/Meets.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/Tree/RectangleReaderCommon.h"

#include <algorithm>
#include <set>

namespace MapReader::AreaVisibility
{
namespace
{
constexpr int64_t kFullTurn = Meets::kFullTurn;
constexpr int64_t kHalfTurn = kFullTurn / 2;
// One unit of 1e-5 degree beyond the pole at 90 degrees.
constexpr int32_t kTopLatitude = 9000001;
constexpr uint32_t kEmptyCell = 0xFFFFFFFFu;

int64_t FloorDivide(int64_t value, int64_t divisor)
{
    // Rounds down for negative values too: -50 / 100 truncates to 0, which would put a point
    // outside the grid into its first band, and becomes -1 here.
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

// The grid band [first, last] of cells of the given size, starting at 0, that can meet [from, to], clamped to
// count bands; empty (first > last) when none can.
std::pair<int64_t, int64_t> Bands(int64_t from, int64_t to, int64_t size, int64_t count)
{
    // One band more is taken at the low end because a cell that ends exactly at from still touches
    // it: for size 100 and the range 200 to 250 the bands are 1 and 2. The callers test each cell
    // exactly afterwards.
    return {std::max<int64_t>(0, FloorDivide(from, size) - 1), std::min(count - 1, FloorDivide(to, size))};
}

// The columns whose band meets the query's longitude arc, west to east from the grid's west edge. The arc is
// laid out from the grid's edge once as it stands and once a full turn earlier, so that a query that starts west
// of the grid, or crosses the 180-degree meridian, finds its columns too.
std::set<int64_t> Columns(const Library::LONGRECT& query, int32_t gridLeft, int64_t width, int64_t count)
{
    // Both -180 and 180 degrees stay as they are, so a query from one to the other keeps the
    // length of a full turn instead of shrinking to 0.
    const auto normalised = [](int64_t longitude) {
        return longitude > kHalfTurn    ? longitude - kFullTurn
               : longitude < -kHalfTurn ? longitude + kFullTurn
                                        : longitude;
    };
    const int64_t left = normalised(query.lLeft);
    int64_t length = normalised(query.lRight) - left;
    // A query from 170 to -170 degrees has the difference -340 and, with a full turn added, the
    // true length of 20.
    if (length < 0)
        length += kFullTurn;
    // With the grid's edge at 10 degrees and the query's at 5, the offset is 355. The second
    // start, 355 - 360 = -5, is the one that reaches the first columns.
    const int64_t offset = ((left - gridLeft) % kFullTurn + kFullTurn) % kFullTurn;
    // Both layouts can find the same column; the set keeps it once and in ascending order.
    std::set<int64_t> columns;
    for (const int64_t start : {offset, offset - kFullTurn})
    {
        const auto [first, last] = Bands(start, start + length, width, count);
        for (int64_t column = first; column <= last; ++column)
        {
            if (Meets::Arcs(gridLeft + column * width, gridLeft + (column + 1) * width, query.lLeft, query.lRight))
                columns.insert(column);
        }
    }
    return columns;
}

struct Grid
{
    std::shared_ptr<Library::CFile> file;
    uint32_t position = 0;
    int64_t rows = 0;
    int64_t cellWidth = 0;
    int64_t cellHeight = 0;
};

std::vector<MapRectangle> ColumnCells(const Request& request, const Grid& grid, int64_t column, int64_t firstRow,
                                      uint32_t readAt, const std::vector<uint8_t>& values)
{
    // Each value in the buffer belongs to one row, beginning with firstRow, so the row advances
    // for skipped cells as well and the loop ends with the data.
    Library::IStream<unsigned char> stream(values.data(), values.size());
    std::vector<MapRectangle> cells;
    const auto west = static_cast<int32_t>(request.mapBox.lLeft + column * grid.cellWidth);
    const auto east = static_cast<int32_t>(request.mapBox.lLeft + (column + 1) * grid.cellWidth);
    for (int64_t row = firstRow; stream.GetRemaining() != 0; ++row)
    {
        const auto value = stream.Read<uint32_t>();
        const int64_t bottom = request.mapBox.lBottom + row * grid.cellHeight;
        const int64_t top = request.mapBox.lBottom + (row + 1) * grid.cellHeight;
        // The row range from Bands can be wider than the query, so each cell's own band is tested.
        if (value == kEmptyCell || !Meets::Arcs(bottom, top, request.query.lBottom, request.query.lTop))
            continue;
        MapRectangle cell;
        cell.m_iso = request.iso;
        cell.m_nIndex = static_cast<int32_t>(readAt + static_cast<uint32_t>(row) + 1);
        cell.m_dwOffset = value;
        // The last row may reach past the pole when the cell height does not divide the box
        // evenly; its top is then the top of the map's box.
        cell.m_rect = Library::LONGRECT(west, top >= kTopLatitude ? request.mapBox.lTop : static_cast<int32_t>(top),
                                        east, static_cast<int32_t>(bottom));
        cells.push_back(cell);
    }
    return cells;
}
}  // namespace

Library::CFuture<std::vector<MapRectangle>> ReadCells(const Request& request, const CMapFileInfo::AreaHeaderPtr& header,
                                                      Library::IExecutor& pool)
{
    using Rectangles = std::vector<MapRectangle>;
    // A missing or unusable area header means no cells here, not a failed query.
    if (!RectReaderCommon::CheckAreaHeader(header ? &header->header : nullptr) || !header->file)
        return Library::MakeReadyFuture(Rectangles());
    const AREAFILEHEADER& area = header->header;
    // Level 9 has a cell size of its own but uses the same table position, columns and rows.
    const bool level9 = request.legacyLevel == 9;
    Grid grid{header->file, area.cellTablePosition, area.areaRows, level9 ? area.level9CellWidth : area.areaCellWidth,
              level9 ? area.level9CellHeight : area.areaCellHeight};
    const int64_t columns = area.areaColumns;
    const Library::LONGRECT& query = request.query;
    // Bands divides by the cell sizes, so zero and negative ones must be gone before it is called.
    if (grid.cellWidth <= 0 || grid.cellHeight <= 0 || columns == 0 || grid.rows == 0 || query.lTop < query.lBottom)
        return Library::MakeReadyFuture(Rectangles());
    // Both counts are 32-bit, so their product cannot wrap.
    const uint64_t cells = uint64_t(columns) * uint64_t(grid.rows);
    const uint32_t length = grid.file->GetLength();
    // The position is compared first so that the unsigned subtraction cannot wrap, and the room is
    // divided by 4 because multiplying the cell count could overflow. A file of 1000 bytes with
    // the table at 200 has room for 200 cells.
    if (grid.position > length || cells > (length - grid.position) / 4)
        return Library::MakeExceptionalFuture<Rectangles>(std::make_exception_ptr(Library::CFile::read_error()));

    // Rows are counted from the south edge of the map's box; the differences are taken in 64 bits
    // so that distant edges do not overflow.
    const auto [firstRow, lastRow] = Bands(int64_t{query.lBottom} - request.mapBox.lBottom,
                                           int64_t{query.lTop} - request.mapBox.lBottom, grid.cellHeight, grid.rows);
    std::vector<Library::CFuture<Rectangles>> parts;
    if (firstRow <= lastRow)
    {
        // The rows of one column lie next to each other in the file, so one read covers them; the
        // parts are queued from west to east.
        for (const int64_t column : Columns(query, request.mapBox.lLeft, grid.cellWidth, columns))
        {
            // With the table at 1000, 50 rows, column 3 and first row 10 the read starts at 1000 +
            // 4 * (150 + 10) = 1640. The length check above keeps this within 32 bits.
            const auto readAt = static_cast<uint32_t>(grid.position + 4 * (column * grid.rows + firstRow));
            const auto size = static_cast<uint32_t>(4 * (lastRow - firstRow + 1));
            // The continuation owns copies of request and grid, and the grid's file pointer keeps
            // the file open until the column has been handled.
            parts.push_back(ContinueAfterRead(
                ReadExactly(grid.file, readAt, size),
                [request, grid, column, first = firstRow, readAt](Library::CFuture<std::vector<uint8_t>> read)
                { return ColumnCells(request, grid, column, first, readAt, read.GetValue()); },
                pool));
        }
    }
    return RectReaderCommon::JoinResults(parts.begin(), parts.end());
}
}  // namespace MapReader::AreaVisibility
