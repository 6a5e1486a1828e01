#include "MapBuilder/Output/CityCentreFiles.h"

#include "MapWriter/Objects/AddressPoints.h"
#include "MapWriter/Objects/CityCenterBlock.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kCityCentreElement = 40;
constexpr uint8_t kAddressPointElement = 60;

// The stored type byte of each kind, as the map reader turns it into its city-centre type.
// clang-format off
constexpr std::pair<EPlace, uint8_t> kStoredTypes[] = {
    {EPlace::Capital, 0},   // every capital
    {EPlace::City,    8},   // above a hundred thousand
    {EPlace::Town,    14},  // below fifty thousand
    {EPlace::Suburb,  10},  // district
    {EPlace::Village, 26},  // below five thousand
    {EPlace::Quarter, 22},  // part of the town
};
// clang-format on

uint8_t StoredTypeOf(EPlace place)
{
    for (const auto& [kind, stored] : kStoredTypes)
    {
        if (kind == place)
            return stored;
    }
    return 0;
}

// Cells of the level-0 file where it names address points: a reverse lookup reads every house of the cells it
// meets, so they are kept small (about 500 m), unless the map's box is so wide that its cell table (4 bytes a cell,
// the empty ones too) would pass kMaxCells: a country of distant islands takes larger cells.
constexpr int32_t kAddressCell = 500;
constexpr int64_t kMaxCells = int64_t{1} << 22;

struct Cell
{
    std::map<uint8_t, MapWriter::CityCenterGroup> groups;
    std::vector<uint32_t> blocks;
};
// The cells with content, by cell index (column by column, rows from the bottom): held as many as the content has.
using Cells = std::map<size_t, Cell>;

// The side of square address cells over a box of that size.
int32_t AddressCellSize(int64_t width, int64_t height)
{
    int64_t side = kAddressCell;
    while (((width + side - 1) / side) * ((height + side - 1) / side) > kMaxCells)
        side *= 2;
    return static_cast<int32_t>(side);
}

// The file with the cells in the header's grid; a section names its block table by file position, so the file is
// laid out once to learn where the sections land (their sizes do not depend on it), then written with them there.
MapWriter::Bytes EncodeCells(MapWriter::AreaFile& file, const Cells& cells)
{
    std::vector<size_t> sectionCells;
    for (const auto& [index, cell] : cells)
    {
        MapWriter::MapRectangle rectangle;
        if (!cell.groups.empty())
        {
            std::vector<MapWriter::CityCenterGroup> ordered;
            for (const auto& [stored, group] : cell.groups)
                ordered.push_back(group);
            rectangle.elements.push_back({kCityCentreElement, MapWriter::EncodeCityCenterBlock(ordered), {}, {}});
        }
        if (!cell.blocks.empty())
        {
            rectangle.elements.push_back(
                {kAddressPointElement, MapWriter::EncodeAddressPointSection({cell.blocks, {}, {}}, 0), {}, {}});
            sectionCells.push_back(index);
        }
        file.cells.emplace(index, std::move(rectangle));
    }
    if (sectionCells.empty())
        return MapWriter::EncodeAreaFile(file).content;
    const MapWriter::WrittenRectangleFile laidOut = MapWriter::EncodeAreaFile(file);
    size_t placed = 0;  // rectangles are placed in cell order
    for (auto& [index, rectangle] : file.cells)
    {
        if (std::binary_search(sectionCells.begin(), sectionCells.end(), index))
        {
            const uint32_t at = laidOut.rectangles.at(placed).slots.back().begin;
            rectangle.elements.back().data = MapWriter::EncodeAddressPointSection({cells.at(index).blocks, {}, {}}, at);
        }
        ++placed;
    }
    return MapWriter::EncodeAreaFile(file).content;
}

MapWriter::Bytes EncodeLevel(const std::vector<CityCentre>& centres, const std::vector<uint32_t>& nameOffsets,
                             const MapWriter::Bounds& box, const CentreLevel& level,
                             const std::vector<AddressBlockPlace>& blocks)
{
    // One cell over the whole box, edges included, unless address points want smaller ones.
    const int32_t width = box.right - box.left + 1;
    const int32_t height = box.top - box.bottom + 1;
    const int32_t cellWidth = blocks.empty() ? width : AddressCellSize(width, height);
    const int32_t cellHeight = blocks.empty() ? height : cellWidth;
    MapWriter::AreaFile file;
    file.header.columns = (width + cellWidth - 1) / cellWidth;
    file.header.rows = (height + cellHeight - 1) / cellHeight;
    file.header.cellWidth = cellWidth;
    file.header.cellHeight = cellHeight;
    Cells cells;
    const auto cellAt = [&](int32_t column, int32_t row) -> Cell&
    { return cells[static_cast<size_t>(column) * static_cast<size_t>(file.header.rows) + static_cast<size_t>(row)]; };
    const auto columnOf = [&](int32_t x) { return std::clamp((x - box.left) / cellWidth, 0, file.header.columns - 1); };
    const auto rowOf = [&](int32_t y) { return std::clamp((y - box.bottom) / cellHeight, 0, file.header.rows - 1); };
    for (size_t centre = 0; centre < centres.size(); ++centre)
    {
        if (centres[centre].place > level.smallest)
            continue;
        const GeoPoint& at = centres[centre].position;
        MapWriter::CityCenterGroup& group =
            cellAt(columnOf(at.x), rowOf(at.y)).groups[StoredTypeOf(centres[centre].place)];
        group.storedType = StoredTypeOf(centres[centre].place);
        group.centers.push_back({{at.x, at.y}, static_cast<int32_t>(nameOffsets[centre])});
    }
    // Each block in the cells of the grid its box meets, in the order of the blocks.
    const int64_t gridRight = int64_t{box.left} + int64_t{file.header.columns} * cellWidth - 1;
    const int64_t gridTop = int64_t{box.bottom} + int64_t{file.header.rows} * cellHeight - 1;
    for (const AddressBlockPlace& block : blocks)
    {
        if (block.box.right < box.left || block.box.left > gridRight || block.box.top < box.bottom ||
            block.box.bottom > gridTop)
            continue;
        for (int32_t column = columnOf(block.box.left); column <= columnOf(block.box.right); ++column)
        {
            for (int32_t row = rowOf(block.box.bottom); row <= rowOf(block.box.top); ++row)
                cellAt(column, row).blocks.push_back(block.position);
        }
    }
    return EncodeCells(file, cells);
}
}  // namespace

std::map<MapWriter::EMapFileKind, MapWriter::Bytes>
EncodeCityCentreFiles(const std::vector<CityCentre>& centres, const std::vector<uint32_t>& nameOffsets,
                      const MapWriter::Bounds& box, const std::vector<AddressBlockPlace>& addressBlocks)
{
    std::map<MapWriter::EMapFileKind, MapWriter::Bytes> files;
    for (const CentreLevel& level : kCentreLevels)
    {
        const std::vector<AddressBlockPlace> blocks = level.lod == 0 ? addressBlocks : std::vector<AddressBlockPlace>{};
        const bool shown = std::any_of(centres.begin(), centres.end(),
                                       [&level](const CityCentre& centre) { return centre.place <= level.smallest; });
        if (shown || !blocks.empty())
            files[level.kind] = EncodeLevel(centres, nameOffsets, box, level, blocks);
    }
    return files;
}
}  // namespace MapBuilder
