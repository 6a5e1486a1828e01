#include "Support/WriterFixtures/LevelGraphMaps.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapWriter/Graph/ConnectionBlock.h"
#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/LxElementRecord.h"
#include "MapWriter/Graph/ProhibitedManeuvers.h"
#include "MapWriter/Roads/RoadAttributes.h"

#include <stdexcept>
#include <utility>

namespace MorvaTest::LevelGraphMaps
{
namespace
{
using FileKey = std::pair<std::string, uint8_t>;  // map and level

// Level files start with filler, so that no record sits at offset 0.
constexpr uint32_t kFillerSize = 16;
constexpr uint8_t kLevels = 5;

const Junction& Find(const Graph& graph, const std::string& name)
{
    const auto found = graph.junctions.find(name);
    if (found == graph.junctions.end())
        throw std::invalid_argument("no junction " + name);
    return found->second;
}

// 0 for a record not placed yet.
uint32_t OffsetOf(const std::map<std::string, uint32_t>& offsets, const std::string& name)
{
    const auto found = offsets.find(name);
    return found == offsets.end() ? 0 : found->second;
}

std::string ElementKey(const Road& road)
{
    return std::to_string(road.id) + "/" + road.from + "/" + road.to;
}

// The graph's records by file, in the order they are written: junctions by name, then roads.
struct Layout
{
    explicit Layout(const Graph& graph)
    {
        for (const auto& [name, junction] : graph.junctions)
        {
            if (junction.level < 1 || junction.level >= kLevels)
                throw std::invalid_argument("junction " + name + " is not on levels 1 to 4");
            files[{junction.map, junction.level}].junctions.push_back(name);
        }
        for (size_t i = 0; i < graph.roads.size(); ++i)
        {
            const Junction& from = Find(graph, graph.roads[i].from);
            const Junction& to = Find(graph, graph.roads[i].to);
            if (from.map != to.map || from.level != to.level)
                throw std::invalid_argument("a road joins junctions of one map and level");
            files[{from.map, from.level}].roads.push_back(i);
        }
    }

    struct File
    {
        std::vector<std::string> junctions;
        std::vector<size_t> roads;
    };
    std::map<FileKey, File> files;
};

MapWriter::LxElementRecord ElementRecord(const Graph& graph, const Road& road,
                                         const std::map<std::string, uint32_t>& offsets)
{
    const Junction& from = Find(graph, road.from);
    const Junction& to = Find(graph, road.to);
    MapWriter::LxElementRecord record;
    record.attributeWord = MapWriter::PackAttributes(RoadMaps::AttributePositions(),
                                                     {{MapReader::DirectionTraffic, road.oneWay ? 1 : 0},
                                                      {MapReader::Prohibited, road.prohibitedManoeuvres ? 1 : 0}})
                               .word0;
    record.pointA = OffsetOf(offsets, road.from);
    record.pointB = OffsetOf(offsets, road.to);
    record.xA = from.x;
    record.yA = from.y;
    record.xB = to.x;
    record.yB = to.y;
    record.road = road.id;
    record.endRoad = road.id;
    record.length = 100;
    return record;
}

MapWriter::JunctionRecord JunctionRecord(const Graph& graph, const std::string& name,
                                         const std::map<std::string, uint32_t>& offsets,
                                         const std::map<std::string, uint32_t>& elements,
                                         const std::map<std::string, uint32_t>& prohibitedBlocks)
{
    const Junction& junction = Find(graph, name);
    MapWriter::JunctionRecord record;
    record.level = junction.level;
    record.continuesInOtherMap = junction.border;
    if (junction.up)
        record.upLevelOffset = OffsetOf(offsets, *junction.up);
    if (junction.down)
        record.downLevelOffset = OffsetOf(offsets, *junction.down);
    if (!junction.prohibited.empty())
        record.prohibitedOffset = OffsetOf(prohibitedBlocks, name);
    for (const Road& road : graph.roads)
    {
        if (road.from == name)
            record.roads.push_back({OffsetOf(elements, ElementKey(road)), false});
        if (road.to == name)
            record.roads.push_back({OffsetOf(elements, ElementKey(road)), true});
    }
    return record;
}

// The level files of the graph; with empty offset tables only their sizes hold.
std::map<FileKey, MapWriter::GraphFile> LevelFiles(const Graph& graph, const Layout& layout,
                                                   std::map<std::string, uint32_t>& offsets,
                                                   std::map<std::string, uint32_t>& elements,
                                                   const std::map<std::string, uint32_t>& prohibitedBlocks)
{
    const std::map<std::string, uint32_t> known = offsets;
    const std::map<std::string, uint32_t> knownElements = elements;
    std::map<FileKey, MapWriter::GraphFile> files;
    for (const auto& [key, contents] : layout.files)
    {
        MapWriter::GraphFile file(MapWriter::Bytes(kFillerSize, 0));
        for (const std::string& name : contents.junctions)
            offsets[name] = file.Append(
                MapWriter::EncodeJunctionRecord(JunctionRecord(graph, name, known, knownElements, prohibitedBlocks)));
        for (const size_t road : contents.roads)
            elements[ElementKey(graph.roads[road])] =
                file.Append(MapWriter::EncodeLxElementRecord(ElementRecord(graph, graph.roads[road], known)));
        files.emplace(key, std::move(file));
    }
    return files;
}

// The level-0 graph file of a map: its header, the connection blocks of its border junctions and its prohibited
// manoeuvres.
MapWriter::Bytes Level0File(const Graph& graph, const std::string& map, const std::map<std::string, uint32_t>& offsets,
                            std::map<std::string, uint32_t>& prohibitedBlocks)
{
    MapWriter::GraphHeader header;
    header.levels.resize(kLevels);
    std::vector<MapWriter::ConnectionBlock> blocks(kLevels);
    for (const auto& [name, junction] : graph.junctions)
    {
        if (junction.map == map && junction.border)
            blocks[junction.level].records.push_back(
                {junction.x, junction.y, 0, static_cast<int32_t>(OffsetOf(offsets, name))});
    }
    auto at = static_cast<int32_t>(MapWriter::EncodeGraphHeader(header).size());
    for (uint8_t level = 0; level < kLevels; ++level)
    {
        if (blocks[level].records.empty())
            continue;
        header.levels[level].connectionsStart = at;
        at += static_cast<int32_t>(MapWriter::EncodeConnectionBlock(blocks[level]).size());
        header.levels[level].connectionsEnd = at;
    }
    MapWriter::GraphFile file(MapWriter::EncodeGraphHeader(header));
    for (const MapWriter::ConnectionBlock& block : blocks)
    {
        if (!block.records.empty())
            file.Append(MapWriter::EncodeConnectionBlock(block));
    }
    for (const auto& [name, junction] : graph.junctions)
    {
        if (junction.map == map && !junction.prohibited.empty())
            prohibitedBlocks[name] = file.Append(MapWriter::EncodeProhibitedManeuvers({junction.prohibited, {}}));
    }
    return file.Content();
}
}  // namespace

Written Write(const Graph& graph)
{
    const Layout layout(graph);
    // Record sizes do not depend on the offsets they hold: a first pass places every record, the second writes
    // the records with the offsets they point at.
    Written written;
    std::map<std::string, uint32_t> elements;
    std::map<std::string, uint32_t> prohibitedBlocks;
    LevelFiles(graph, layout, written.offsets, elements, prohibitedBlocks);
    std::map<std::string, MapWriter::Bytes> level0Files;
    for (const auto& [key, contents] : layout.files)
        level0Files[key.first];
    for (auto& [map, bytes] : level0Files)
        bytes = Level0File(graph, map, written.offsets, prohibitedBlocks);
    std::map<std::string, uint32_t> placed = written.offsets;
    const std::map<FileKey, MapWriter::GraphFile> files =
        LevelFiles(graph, layout, written.offsets, elements, prohibitedBlocks);
    if (placed != written.offsets)
        throw std::logic_error("a record changed its size with the offsets it holds");

    for (const auto& [map, bytes] : level0Files)
    {
        RoadMaps::RoadMap road;
        road.code = map;
        road.graph = bytes;
        for (const auto& [key, file] : files)
        {
            if (key.first == map)
                road.upperGraphs[key.second] = file.Content();
        }
        written.maps.push_back(std::move(road));
    }
    return written;
}
}  // namespace MorvaTest::LevelGraphMaps
