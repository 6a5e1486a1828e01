#include "Support/WriterFixtures/RectangleMaps.h"

#include "MapWriter/Container/MapFileWriter.h"

namespace MorvaTest::RectangleMaps
{
namespace
{
using MapWriter::Bounds;
using MapWriter::EMapFileKind;

// The rectangle's name as its element 0.
MapWriter::MapRectangle Named(const std::string& name)
{
    MapWriter::MapRectangle rectangle;
    rectangle.elements = {{0, MapWriter::Bytes(name.begin(), name.end()), {}, {}}};
    return rectangle;
}

// Adds a named rectangle to the level file and gives its index record.
MapWriter::IndexRectangle Add(MapWriter::LevelFile& level, const std::string& name, const Bounds& bounds)
{
    level.rectangles.push_back(Named(name));
    MapWriter::IndexRectangle record;
    record.bounds = bounds;
    record.rectangle = level.rectangles.size() - 1;
    return record;
}

MapWriter::MapHeader Header(const std::string& code, int32_t x, int32_t y, int32_t width, int32_t height)
{
    MapWriter::MapHeader header;
    header.text.country = code;
    header.x = x;
    header.y = y;
    header.width = width;
    header.height = height;
    return header;
}

// "c{column}r{row}".
std::string CellName(int column, int row)
{
    std::string name = "c";
    name.append(std::to_string(column)).append("r").append(std::to_string(row));
    return name;
}

// An area grid of square cells, column by column; cell (column, row) is named "c{column}r{row}" where filled.
template <class Filled> MapWriter::AreaFile Grid(int columns, int rows, int32_t cellSize, Filled filled)
{
    MapWriter::AreaFile area;
    area.header.columns = columns;
    area.header.rows = rows;
    area.header.cellWidth = cellSize;
    area.header.cellHeight = cellSize;
    for (int column = 0; column < columns; ++column)
    {
        for (int row = 0; row < rows; ++row)
        {
            if (filled(column, row))
                area.cells.emplace(static_cast<size_t>(column * rows + row), Named(CellName(column, row)));
        }
    }
    return area;
}

MapWriter::LevelFile IndexedLevel(MapWriter::EIndexTiers tiers, bool united)
{
    MapWriter::LevelFile level;
    level.index = MapWriter::LevelIndex{};
    level.index->tiers = tiers;
    level.index->united = united;
    return level;
}

// One country of the whole box with one rectangle at every level.
Map SingleRectangleMap(const std::string& code, const std::string& name, const Bounds& box)
{
    Map map;
    map.code = code;
    map.header = Header(code, box.left, box.bottom, box.right - box.left, box.top - box.bottom);
    MapWriter::LevelFile level0 = IndexedLevel(MapWriter::EIndexTiers::Level0, false);
    MapWriter::IndexBlock block{0, box, {Add(level0, name, box)}, {}};
    level0.index->countries = {{box, {{box, {block}, {}, {}}}, {}, {}}};
    MapWriter::LevelFile level1 = IndexedLevel(MapWriter::EIndexTiers::Level1, false);
    level1.index->countries = {{box, {{box, {}, {Add(level1, name, box)}, {}}}, {}, {}}};
    MapWriter::LevelFile level2 = IndexedLevel(MapWriter::EIndexTiers::Level23, false);
    level2.index->countries = {{box, {}, {Add(level2, name, box)}, {}}};
    map.levels = {{EMapFileKind::Level2, level0}, {EMapFileKind::Level1, level1}, {EMapFileKind::Level0, level2}};
    map.areas = {{EMapFileKind::Area2, Grid(1, 1, box.right - box.left, [](int, int) { return true; })}};
    return map;
}
}  // namespace

Map Germany(bool united)
{
    Map map;
    map.code = "deu";
    map.header = Header("deu", 0, 4000000, 1000000, 1000000);
    map.header.unitedRectangles = united;
    const Bounds country{200000, 4900000, 1000000, 4100000};
    const char* groupNames[] = {"W", "E"};
    const char* blockNames[] = {"S", "N"};

    MapWriter::LevelFile level0 = IndexedLevel(MapWriter::EIndexTiers::Level0, united);
    MapWriter::LevelFile level1 = IndexedLevel(MapWriter::EIndexTiers::Level1, united);
    MapWriter::LevelFile level2 = IndexedLevel(MapWriter::EIndexTiers::Level23, united);
    MapWriter::IndexCountry country0{country, {}, {}, {}};
    MapWriter::IndexCountry country1{country, {}, {}, {}};
    MapWriter::IndexCountry country2{country, {}, {}, {}};
    for (int32_t g = 0; g < 2; ++g)
    {
        const Bounds group{200000 + g * 400000, 4900000, 600000 + g * 400000, 4100000};
        MapWriter::IndexGroup group0{group, {}, {}, {}};
        MapWriter::IndexGroup group1{group, {}, {}, {}};
        for (int32_t b = 0; b < 2; ++b)
        {
            const std::string blockName = std::string(groupNames[g]) + blockNames[b];
            const Bounds block{group.left, 4500000 + b * 400000, group.right, 4100000 + b * 400000};
            MapWriter::IndexBlock block0{static_cast<uint32_t>(100 + 2 * g + b), block, {}, {}};
            for (int32_t r = 0; r < 2; ++r)
            {
                const Bounds rectangle{block.left + r * 200000, block.top, block.left + (r + 1) * 200000, block.bottom};
                MapWriter::IndexRectangle record = Add(level0, blockName + std::to_string(r), rectangle);
                record.type = static_cast<uint8_t>(0x80 + 4 * g + 2 * b + r);
                record.unitedValue = static_cast<uint32_t>(1000 + 4 * g + 2 * b + r);
                block0.rectangles.push_back(record);
            }
            group0.blocks.push_back(block0);
            group1.rectangles.push_back(Add(level1, blockName, block));
        }
        country0.groups.push_back(group0);
        country1.groups.push_back(group1);
        country2.rectangles.push_back(Add(level2, groupNames[g], group));
    }
    level0.index->countries = {country0};
    level1.index->countries = {country1};
    level2.index->countries = {country2};
    map.levels = {{EMapFileKind::Level2, level0}, {EMapFileKind::Level1, level1}, {EMapFileKind::Level0, level2}};

    // c1r1 and c2r2 empty.
    const MapWriter::AreaFile area =
        Grid(4, 4, 250000, [](int column, int row) { return column != row || column == 0 || column == 3; });
    map.areas = {{EMapFileKind::Area2, area}};
    return map;
}

Map Austria()
{
    return SingleRectangleMap("aut", "AT", Bounds{1000000, 5000000, 2000000, 4000000});
}

Map World()
{
    Map map;
    map.code = "wcl";
    map.header = Header("wcl", -18000000, -9000000, 36000000, 18000000);
    const Bounds world{-18000000, 9000000, 18000000, -9000000};
    map.levels[EMapFileKind::Level2] = MapWriter::LevelFile{};
    for (const EMapFileKind kind : {EMapFileKind::Level0, EMapFileKind::Level9})
    {
        MapWriter::LevelFile level = IndexedLevel(MapWriter::EIndexTiers::Level23, false);
        level.index->countries = {{world,
                                   {},
                                   {Add(level, "east", Bounds{17000000, 100000, 18000000, -100000}),
                                    Add(level, "west", Bounds{-18000000, 100000, -17000000, -100000}),
                                    Add(level, "europe", Bounds{0, 5000000, 2000000, 4000000})},
                                   {}}};
        map.levels[kind] = level;
    }
    const MapWriter::AreaFile area = Grid(4, 2, 9000000, [](int, int) { return true; });
    map.areas = {{EMapFileKind::Area2, area}};
    return map;
}

MapWriter::WrittenRectangleFile EncodeLevel(const Map& map, EMapFileKind kind)
{
    MapWriter::MapHeader header = map.header;
    // The header's size does not depend on the offset it carries.
    header.levelHeaderOffset = static_cast<uint32_t>(MapWriter::EncodeMapHeader(header).size());
    MapWriter::LevelFile level = map.levels.at(kind);
    if (kind == EMapFileKind::Level2)
        level.lead = MapWriter::EncodeMapHeader(header);
    level.levelHeaderOffset = header.levelHeaderOffset;
    return MapWriter::EncodeLevelFile(level);
}

MapWriter::WrittenRectangleFile EncodeArea(const Map& map, EMapFileKind kind)
{
    return MapWriter::EncodeAreaFile(map.areas.at(kind));
}

MapWriter::MapFolder Folder(const Map& map, bool compressed, const std::map<EMapFileKind, size_t>& keep)
{
    MapWriter::MapFolder folder;
    folder.code = map.code;
    if (map.code == "wcl")
        folder.folderName = "wcl";
    const auto store = [&](EMapFileKind kind, MapWriter::Bytes content)
    {
        if (const auto cut = keep.find(kind); cut != keep.end())
            content.resize(cut->second);
        folder.files.files[kind] =
            compressed
                ? MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(std::move(content)).Build()
                : std::move(content);
    };
    for (const auto& [kind, level] : map.levels)
        store(kind, EncodeLevel(map, kind).content);
    for (const auto& [kind, area] : map.areas)
        store(kind, EncodeArea(map, kind).content);
    return folder;
}
}  // namespace MorvaTest::RectangleMaps
