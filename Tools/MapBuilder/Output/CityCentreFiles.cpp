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
// meets, so they are kept small (about 500 m).
constexpr int32_t kAddressCell = 500;

struct Cell
{
    std::map<uint8_t, MapWriter::CityCenterGroup> groups;
    std::vector<uint32_t> blocks;
};

bool Meets(const MapWriter::Bounds& a, const MapWriter::Bounds& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// The file with the cells in the header's grid (column by column, rows from the bottom); a section names its
// block table by file position, so the file is laid out once to learn where the sections land (their sizes do
// not depend on it), then written with them there.
MapWriter::Bytes EncodeCells(MapWriter::AreaFile file, const std::vector<Cell>& cells)
{
    std::vector<size_t> sectionCells;
    for (size_t index = 0; index < cells.size(); ++index)
    {
        const Cell& cell = cells[index];
        if (cell.groups.empty() && cell.blocks.empty())
        {
            file.cells.emplace_back();
            continue;
        }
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
        file.cells.push_back(std::move(rectangle));
    }
    if (sectionCells.empty())
        return MapWriter::EncodeAreaFile(file).content;
    const MapWriter::WrittenRectangleFile laidOut = MapWriter::EncodeAreaFile(file);
    size_t placed = 0;  // rectangles are placed in cell order, the empty cells left out
    for (size_t index = 0, next = 0; index < file.cells.size(); ++index)
    {
        if (!file.cells[index])
            continue;
        if (next < sectionCells.size() && sectionCells[next] == index)
        {
            const uint32_t at = laidOut.rectangles.at(placed).slots.back().begin;
            file.cells[index]->elements.back().data =
                MapWriter::EncodeAddressPointSection({cells[index].blocks, {}, {}}, at);
            ++next;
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
    const int32_t cellWidth = blocks.empty() ? width : kAddressCell;
    const int32_t cellHeight = blocks.empty() ? height : kAddressCell;
    MapWriter::AreaFile file;
    file.header.columns = (width + cellWidth - 1) / cellWidth;
    file.header.rows = (height + cellHeight - 1) / cellHeight;
    file.header.cellWidth = cellWidth;
    file.header.cellHeight = cellHeight;
    std::vector<Cell> cells(static_cast<size_t>(file.header.columns) * static_cast<size_t>(file.header.rows));
    const auto cellAt = [&](int32_t column, int32_t row) -> Cell&
    { return cells[static_cast<size_t>(column) * static_cast<size_t>(file.header.rows) + static_cast<size_t>(row)]; };
    for (size_t centre = 0; centre < centres.size(); ++centre)
    {
        if (centres[centre].place > level.smallest)
            continue;
        const GeoPoint& at = centres[centre].position;
        const int32_t column = std::clamp((at.x - box.left) / cellWidth, 0, file.header.columns - 1);
        const int32_t row = std::clamp((at.y - box.bottom) / cellHeight, 0, file.header.rows - 1);
        MapWriter::CityCenterGroup& group = cellAt(column, row).groups[StoredTypeOf(centres[centre].place)];
        group.storedType = StoredTypeOf(centres[centre].place);
        group.centers.push_back({{at.x, at.y}, static_cast<int32_t>(nameOffsets[centre])});
    }
    for (int32_t column = 0; column < file.header.columns; ++column)
    {
        for (int32_t row = 0; row < file.header.rows; ++row)
        {
            const MapWriter::Bounds area{box.left + column * cellWidth, box.bottom + (row + 1) * cellHeight - 1,
                                         box.left + (column + 1) * cellWidth - 1, box.bottom + row * cellHeight};
            for (const AddressBlockPlace& block : blocks)
            {
                if (Meets(area, block.box))
                    cellAt(column, row).blocks.push_back(block.position);
            }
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
