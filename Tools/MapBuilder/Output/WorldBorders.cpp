/*
 * Builds a map folder of border lines alone, or nothing when there are no lines. WorldBox fixes
 * one box aligned to large cells, and each border level then simplifies the lines, cuts them at
 * its own grid over that box and encodes the pieces as an area file. The level-2 file carries the
 * same box in its header, so all levels agree on the origin from which cells are counted.
 * Compression, when asked for, runs last over the finished files.
 */
#include "MapBuilder/Output/WorldBorders.h"

#include "MapBuilder/Output/PointSteps.h"
#include "MapBuilder/Output/Simplify.h"
#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Objects/BorderBlock.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kBorderElement = 50;
// 30 degrees in units of 1e-5 degree. A level's cell size has to divide it evenly, since
// CutBorders counts columns and rows by integer division.
constexpr int32_t kWorldCell = 3000000;

struct Cell
{
    int32_t left, bottom, right, top;
};

// The part of the segment inside the cell (Liang-Barsky), ends rounded to the map's unit.
std::optional<std::pair<GeoPoint, GeoPoint>> ClipSegment(const GeoPoint& a, const GeoPoint& b, const Cell& cell)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    // The part still inside, as fractions of the way from a to b; each cell edge can only narrow
    // it. From (0, 0) to (10, 0) with a cell from x = 5 to 20, enter becomes 0.5 and leave stays
    // 1, giving (5, 0) to (10, 0).
    double enter = 0.0;
    double leave = 1.0;
    const auto limit = [&enter, &leave](double towards, double room)
    {
        // A segment parallel to the edge never crosses it, so only its side counts; dividing here
        // would be by zero.
        if (towards == 0.0)
            return room >= 0.0;
        const double t = room / towards;
        if (towards < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        // Entering after leaving means the segment misses the cell.
        return enter <= leave;
    };
    if (!limit(-dx, a.x - static_cast<double>(cell.left)) || !limit(dx, static_cast<double>(cell.right) - a.x) ||
        !limit(-dy, a.y - static_cast<double>(cell.bottom)) || !limit(dy, static_cast<double>(cell.top) - a.y))
        return std::nullopt;
    const auto at = [&](double t) {
        return GeoPoint{static_cast<int32_t>(std::lround(a.x + t * dx)),
                        static_cast<int32_t>(std::lround(a.y + t * dy))};
    };
    return std::pair{at(enter), at(leave)};
}

// The runs of the line inside the cell, two distinct points at least each.
std::vector<std::vector<GeoPoint>> ClipLine(const std::vector<GeoPoint>& points, const Cell& cell)
{
    std::vector<std::vector<GeoPoint>> runs;
    std::vector<GeoPoint> run;
    const auto endRun = [&runs, &run]()
    {
        if (run.size() >= 2)
            runs.push_back(run);
        run.clear();
    };
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        const auto piece = ClipSegment(points[i], points[i + 1], cell);
        // A segment that lies outside, touches the cell in a single point or rounds to one point
        // ends the run, which keeps equal neighbouring points out of it.
        if (!piece || piece->first == piece->second)
        {
            endRun();
            continue;
        }
        // The line left the cell and came back elsewhere: joining the two pieces would draw a
        // stretch that the border does not have.
        if (run.empty() || run.back() != piece->first)
        {
            endRun();
            run.push_back(piece->first);
        }
        run.push_back(piece->second);
    }
    endRun();
    return runs;
}

int32_t CellOf(int32_t coordinate, int32_t from, int32_t size, int32_t count)
{
    // A point on the box's east or north edge computes to count, one past the last cell, and is
    // held to the last one: with 3 cells of 1000000 from 0, coordinate 3000000 gives 3, then 2.
    return std::clamp(static_cast<int32_t>((int64_t{coordinate} - from) / size), 0, count - 1);
}

// The position is the block's own offset in the area file, which the encoder needs along with the
// pieces.
MapWriter::Bytes EncodeBlock(const std::vector<BorderPiece>& pieces, uint32_t position)
{
    MapWriter::BorderBlock block;
    for (const BorderPiece& piece : pieces)
    {
        MapWriter::Border border;
        border.type = static_cast<uint8_t>(piece.kind);
        for (const GeoPoint& point : piece.points)
            border.vertices.push_back({point.x, point.y});
        block.borders.push_back(std::move(border));
    }
    return MapWriter::EncodeBorderBlock(block, position);
}

// The area file of the level: its cells' rectangles each hold the cell's border block, which names its own place
// in the file, so the file is laid out once to learn the places.
MapWriter::Bytes EncodeBorderAreaFile(const BorderCells& cells, int32_t cellSize)
{
    MapWriter::AreaFile file;
    file.header.columns = cells.columns;
    file.header.rows = cells.rows;
    file.header.cellWidth = cellSize;
    file.header.cellHeight = cellSize;
    // First pass with position 0, only to learn where each block lands. The second pass keeps the
    // layout as long as a block's size does not depend on its position.
    for (const auto& [index, pieces] : cells.cells)
        file.cells[index].elements = {{kBorderElement, EncodeBlock(pieces, 0), {}, {}}};
    const MapWriter::WrittenRectangleFile placed = MapWriter::EncodeAreaFile(file);
    // Walks in step with the cells, so the written rectangles must come in the order in which
    // cells.cells is iterated.
    auto rectangle = placed.rectangles.begin();
    for (const auto& [index, pieces] : cells.cells)
    {
        const MapWriter::ElementSlot& slot = rectangle->slots.at(0);
        file.cells[index].elements[0].data = EncodeBlock(pieces, slot.begin);
        ++rectangle;
    }
    return MapWriter::EncodeAreaFile(file).content;
}

MapWriter::Bytes EncodeWorldLevel2File(const MapWriter::Bounds& box)
{
    MapWriter::MapHeader header;
    header.text.country = "wcl";
    header.x = box.left;
    header.y = box.bottom;
    header.width = box.right - box.left;
    header.height = box.top - box.bottom;
    // The header's size does not depend on the offset it carries.
    header.levelHeaderOffset = static_cast<uint32_t>(MapWriter::EncodeMapHeader(header).size());
    MapWriter::LevelFile level;
    level.lead = MapWriter::EncodeMapHeader(header);
    level.levelHeaderOffset = header.levelHeaderOffset;
    return MapWriter::EncodeLevelFile(level).content;
}
}  // namespace

MapWriter::Bounds WorldBox(const std::vector<BorderLine>& lines)
{
    // The limits start swapped, west at 180 degrees east and so on, so that the first point
    // replaces them.
    int32_t left = 18000000;
    int32_t right = -18000000;
    int32_t bottom = 9000000;
    int32_t top = -9000000;
    for (const BorderLine& line : lines)
    {
        for (const GeoPoint& point : line.points)
        {
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            bottom = std::min(bottom, point.y);
            top = std::max(top, point.y);
        }
    }
    // Floor and ceil round outwards on both sides of zero, where integer division would cut
    // towards it: -500000 goes down to -3000000 and up to 0, while 500000 goes down to 0 and up to
    // 3000000.
    const auto down = [](int32_t value)
    { return static_cast<int32_t>(std::floor(value / double{kWorldCell})) * kWorldCell; };
    const auto up = [](int32_t value)
    { return static_cast<int32_t>(std::ceil(value / double{kWorldCell})) * kWorldCell; };
    MapWriter::Bounds box{down(left), up(top), up(right), down(bottom)};
    // A line along a cell's edge still has a cell on each side.
    if (box.right == box.left)
        box.right += kWorldCell;
    if (box.top == box.bottom)
        box.top += kWorldCell;
    return box;
}

// Cuts every line into the level's cells. Each line needs at least one point, because its extreme
// points are read without a check.
BorderCells CutBorders(const std::vector<BorderLine>& lines, const BorderLevel& level, const MapWriter::Bounds& box)
{
    BorderCells cells;
    cells.columns = (box.right - box.left) / level.cellSize;
    cells.rows = (box.top - box.bottom) / level.cellSize;
    for (const BorderLine& line : lines)
    {
        // Simplified before cutting, so that the cells on both sides of an edge cut the same line
        // and their pieces meet there.
        const std::vector<GeoPoint> points = level.tolerance > 0 ? Simplify(line.points, level.tolerance) : line.points;
        const auto [west, east] = std::minmax_element(points.begin(), points.end(),
                                                      [](const GeoPoint& a, const GeoPoint& b) { return a.x < b.x; });
        const auto [south, north] = std::minmax_element(points.begin(), points.end(),
                                                        [](const GeoPoint& a, const GeoPoint& b) { return a.y < b.y; });
        // Only the cells under the line's bounding box are tried; ClipLine returns no runs for
        // those the line does not enter.
        for (int32_t column = CellOf(west->x, box.left, level.cellSize, cells.columns);
             column <= CellOf(east->x, box.left, level.cellSize, cells.columns); ++column)
        {
            for (int32_t row = CellOf(south->y, box.bottom, level.cellSize, cells.rows);
                 row <= CellOf(north->y, box.bottom, level.cellSize, cells.rows); ++row)
            {
                // Neighbouring cells share their edge, so a line that crosses it ends in one cell
                // and goes on from the same point in the next.
                const Cell cell{box.left + column * level.cellSize, box.bottom + row * level.cellSize,
                                box.left + (column + 1) * level.cellSize, box.bottom + (row + 1) * level.cellSize};
                // Cells are numbered column by column from the south-west: with 4 rows, column 2
                // and row 1 give 2 * 4 + 1 = 9. Cells without a run get no entry.
                for (const std::vector<GeoPoint>& run : ClipLine(points, cell))
                    cells.cells[static_cast<size_t>(column) * cells.rows + row].push_back(
                        {line.kind, WithShortSteps(run)});
            }
        }
    }
    return cells;
}

std::optional<MapWriter::MapFolder> BuildWorldBorders(const std::vector<BorderLine>& lines, EFileBlocks blocks)
{
    if (lines.empty())
        return std::nullopt;
    const MapWriter::Bounds box = WorldBox(lines);
    MapWriter::MapFolder world;
    world.code = "wcl";
    world.folderName = "wcl";
    auto& files = world.files.files;
    files[MapWriter::EMapFileKind::Level2] = EncodeWorldLevel2File(box);
    // The engine wants a names file of every map, though the borders have none.
    files[MapWriter::EMapFileKind::Name] = MapWriter::EncodeNameFile({}).content;
    // The same box serves each level; only cell size and tolerance differ.
    for (const BorderLevel& level : kBorderLevels)
        files[level.kind] = EncodeBorderAreaFile(CutBorders(lines, level, box), level.cellSize);
    // The offsets inside the files were laid out on uncompressed bytes, so this must follow all
    // encoding.
    if (blocks == EFileBlocks::Brotli)
    {
        for (auto& [kind, file] : files)
            file = CompressedMapFile(std::move(file));
    }
    return world;
}
}  // namespace MapBuilder
