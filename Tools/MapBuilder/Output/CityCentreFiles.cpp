#include "MapBuilder/Output/CityCentreFiles.h"

#include "MapWriter/Objects/CityCenterBlock.h"
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <utility>

namespace MapBuilder
{
namespace
{
constexpr uint8_t kCityCentreElement = 40;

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

MapWriter::Bytes EncodeCentreFile(const std::vector<MapWriter::CityCenterGroup>& groups, const MapWriter::Bounds& box)
{
    MapWriter::AreaFile file;
    file.header.columns = 1;
    file.header.rows = 1;
    // One cell over the whole box, edges included.
    file.header.cellWidth = box.right - box.left + 1;
    file.header.cellHeight = box.top - box.bottom + 1;
    MapWriter::MapRectangle cell;
    cell.elements.push_back({kCityCentreElement, MapWriter::EncodeCityCenterBlock(groups), {}, {}});
    file.cells = {cell};
    return MapWriter::EncodeAreaFile(file).content;
}
}  // namespace

std::map<MapWriter::EMapFileKind, MapWriter::Bytes> EncodeCityCentreFiles(const std::vector<CityCentre>& centres,
                                                                          const std::vector<uint32_t>& nameOffsets,
                                                                          const MapWriter::Bounds& box)
{
    std::map<MapWriter::EMapFileKind, MapWriter::Bytes> files;
    for (const CentreLevel& level : kCentreLevels)
    {
        std::map<uint8_t, MapWriter::CityCenterGroup> groups;
        for (size_t centre = 0; centre < centres.size(); ++centre)
        {
            if (centres[centre].place > level.smallest)
                continue;
            MapWriter::CityCenterGroup& group = groups[StoredTypeOf(centres[centre].place)];
            group.storedType = StoredTypeOf(centres[centre].place);
            group.centers.push_back(
                {{centres[centre].position.x, centres[centre].position.y}, static_cast<int32_t>(nameOffsets[centre])});
        }
        if (groups.empty())
            continue;
        std::vector<MapWriter::CityCenterGroup> ordered;
        for (auto& [stored, group] : groups)
            ordered.push_back(std::move(group));
        files[level.kind] = EncodeCentreFile(ordered, box);
    }
    return files;
}
}  // namespace MapBuilder
