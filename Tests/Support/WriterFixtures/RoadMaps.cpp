#include "Support/WriterFixtures/RoadMaps.h"

#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Header/MapHeader.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Support/WriterFixtures/RoadRecordSamples.h"

#include <stdexcept>
#include <utility>

namespace MorvaTest::RoadMaps
{
namespace
{
using MapWriter::Bounds;
using MapWriter::EMapFileKind;

constexpr Bounds kBox{0, 5000000, 1000000, 4000000};
constexpr uint8_t kRailwayElement = 11;
constexpr uint8_t kSideDataElement = 100;
constexpr uint8_t kUnitedRecordsElement = 101;

MapWriter::MapHeader Header(const RoadMap& map)
{
    MapWriter::MapHeader header;
    header.text.country = map.code;
    header.x = kBox.left;
    header.y = kBox.bottom;
    header.width = kBox.right - kBox.left;
    header.height = kBox.top - kBox.bottom;
    header.unitedRectangles = map.united;
    const MapWriter::AttributePositions& positions = AttributePositions();
    header.roadAttributeMask = MapWriter::Bytes(positions.begin(), positions.end());
    header.levelHeaderOffset = static_cast<uint32_t>(MapWriter::EncodeMapHeader(header).size());
    return header;
}

MapWriter::LevelFile IndexedLevel(MapWriter::EIndexTiers tiers, const RoadMap& map, uint8_t type)
{
    MapWriter::LevelFile level;
    level.index = MapWriter::LevelIndex{};
    level.index->tiers = tiers;
    level.index->united = map.united;
    MapWriter::IndexRectangle rectangle;
    rectangle.bounds = kBox;
    rectangle.type = type;
    rectangle.unitedValue = map.cityName;
    if (tiers == MapWriter::EIndexTiers::Level0)
        level.index->countries = {{kBox, {{kBox, {{map.cityName, kBox, {rectangle}, {}}}, {}, {}}}, {}, {}}};
    else
        level.index->countries = {{kBox, {{kBox, {}, {rectangle}, {}}}, {}, {}}};
    return level;
}

// The level file with the rectangle's elements made by encode(slot begins): the blocks that carry their own file
// position are written twice, the second time at the positions the first showed (their sizes do not change).
template <class Encode>
MapWriter::WrittenRectangleFile WriteLevel(MapWriter::LevelFile level, Encode encode)
{
    level.rectangles = {encode(std::map<uint8_t, uint32_t>())};
    MapWriter::WrittenRectangleFile first = MapWriter::EncodeLevelFile(level);
    std::map<uint8_t, uint32_t> begins;
    for (const MapWriter::ElementSlot& slot : first.rectangles.at(0).slots)
        begins[slot.id] = slot.begin;
    level.rectangles = {encode(begins)};
    return MapWriter::EncodeLevelFile(level);
}

int32_t BeginOf(const std::map<uint8_t, uint32_t>& begins, uint8_t id)
{
    const auto found = begins.find(id);
    return found == begins.end() ? 0 : static_cast<int32_t>(found->second);
}

MapWriter::WrittenRectangleFile Level0File(const RoadMap& map)
{
    MapWriter::LevelFile level = IndexedLevel(MapWriter::EIndexTiers::Level0, map, map.timeZone);
    const MapWriter::MapHeader header = Header(map);
    level.lead = MapWriter::EncodeMapHeader(header);
    level.levelHeaderOffset = header.levelHeaderOffset;
    level.header.chunk.features = map.level2Features;
    return WriteLevel(level,
                      [&map](const std::map<uint8_t, uint32_t>& begins)
                      {
                          MapWriter::MapRectangle rectangle;
                          for (const auto& [id, block] : map.level0)
                              rectangle.elements.push_back({id, MapWriter::EncodeLevel0Block(block), {}, {}});
                          if (map.railways)
                          {
                              MapWriter::RailwayBlock railways = *map.railways;
                              railways.head.blockStart = BeginOf(begins, kRailwayElement);
                              rectangle.elements.push_back(
                                  {kRailwayElement, MapWriter::EncodeRailwayBlock(railways), {}, {}});
                          }
                          if (!map.unitedSideData.empty())
                              rectangle.elements.push_back({kSideDataElement, map.unitedSideData, {}, {}});
                          if (!map.unitedRecords.empty())
                              rectangle.elements.push_back({kUnitedRecordsElement, map.unitedRecords, {}, {}});
                          return rectangle;
                      });
}

MapWriter::WrittenRectangleFile Level1File(const RoadMap& map)
{
    MapWriter::LevelFile level = IndexedLevel(MapWriter::EIndexTiers::Level1, map, 0);
    level.levelHeaderOffset = Header(map).levelHeaderOffset;
    return WriteLevel(level,
                      [&map](const std::map<uint8_t, uint32_t>& begins)
                      {
                          MapWriter::MapRectangle rectangle;
                          for (auto [id, block] : map.level1)
                          {
                              block.head.blockStart = BeginOf(begins, id);
                              rectangle.elements.push_back({id, MapWriter::EncodeLevel123Block(block), {}, {}});
                          }
                          return rectangle;
                      });
}
uint32_t Level0ElementBegin(const RoadMap& map, uint8_t element)
{
    const MapWriter::WrittenRectangleFile file = Level0File(map);
    for (const MapWriter::ElementSlot& slot : file.rectangles.at(0).slots)
    {
        if (slot.id == element)
            return slot.begin;
    }
    throw std::out_of_range("no such element");
}
}  // namespace

const MapWriter::AttributePositions& AttributePositions()
{
    static const MapWriter::AttributePositions positions = PositionsOf(MapReader::CAttributeMask::defNewRoadAttributeMask);
    return positions;
}

MapWriter::MapFolder Folder(const RoadMap& map, bool compressed)
{
    MapWriter::MapFolder folder;
    folder.code = map.code;
    const auto store = [&](EMapFileKind kind, MapWriter::Bytes content)
    {
        if (content.empty())
            return;
        folder.files.files[kind] =
            compressed
                ? MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(std::move(content)).Build()
                : std::move(content);
    };
    store(EMapFileKind::Level2, Level0File(map).content);
    store(EMapFileKind::Level1, Level1File(map).content);
    store(EMapFileKind::Cof, map.sideData);
    store(EMapFileKind::Adrh, map.addresses);
    store(EMapFileKind::Graph0, map.graph);
    store(EMapFileKind::Name, map.names);
    store(EMapFileKind::Logistics, map.logistics);
    store(EMapFileKind::Traffic, map.traffic);
    for (const auto& [level, graph] : map.upperGraphs)
    {
        if (level < 1 || level > 4)
            throw std::invalid_argument("graph levels above 0 are 1 to 4");
        store(static_cast<EMapFileKind>(static_cast<int>(EMapFileKind::Graph0) + level), graph);
    }
    store(EMapFileKind::Sign, map.signs);
    store(EMapFileKind::Phonem, map.phonemes);
    return folder;
}

MapWriter::Level0Block UnitedLevel0Block(std::vector<MapWriter::Level0Road> roads)
{
    MapWriter::Level0Block block;
    block.unitedRectangles = true;
    block.positions = AttributePositions();
    block.roads = std::move(roads);
    return block;
}

MapWriter::Level0Road ShortRoad()
{
    MapWriter::Level0Road road;
    road.first = {100000, 4100000};
    road.points = {{100010, 4100010}};
    return road;
}

uint32_t Level0RoadOffset(const RoadMap& map, uint8_t element, size_t record)
{
    return Level0ElementBegin(map, element)
           + static_cast<uint32_t>(MapWriter::Level0RecordPositions(map.level0.at(element)).at(record));
}

uint32_t UnitedSideDataOffset(const RoadMap& map)
{
    return Level0ElementBegin(map, kSideDataElement);
}

uint32_t UnitedRecordsOffset(const RoadMap& map)
{
    return Level0ElementBegin(map, kUnitedRecordsElement);
}
}  // namespace MorvaTest::RoadMaps
