#include "MapBuilder/Output/UpperGraph.h"

#include "MapBuilder/Network/Length.h"
#include "MapBuilder/Output/Level0Graph.h"
#include "MapBuilder/Output/RoadRecord.h"
#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/LxElementRecord.h"
#include "MapWriter/Roads/RoadAttributes.h"

#include <array>
#include <cmath>

namespace MapBuilder
{
namespace
{
// No record at offset 0, which means none; and room behind the last record for the readers' fixed-size reads.
constexpr size_t kLeadingFiller = 16;
constexpr size_t kTrailingFiller = 64;
// Over the length of the road's points: the readers measure a road on a sphere up to 0.03% larger.
constexpr double kLengthMargin = 1.001;

MapWriter::LxElementRecord ElementOf(const Road& road, uint32_t attributeWord, uint32_t roadOffset, uint32_t from,
                                     uint32_t to)
{
    MapWriter::LxElementRecord record;
    record.attributeWord = attributeWord;
    record.pointA = from;
    record.pointB = to;
    record.xA = road.points.front().x;
    record.yA = road.points.front().y;
    record.xB = road.points.back().x;
    record.yB = road.points.back().y;
    record.road = roadOffset;
    record.endRoad = roadOffset;
    record.averageSpeed = kSpeedLevels[road.attributes.speedCategory];
    // Never shorter than the road on level 0: the search keeps one arrival per junction and road whatever its level,
    // and a coarse element rounded below its own road took the junction from the level-0 branch, and with it the
    // local roads the coarse level does not hold.
    record.length = static_cast<uint32_t>(std::ceil(LengthOf(road.points) * kLengthMargin));
    return record;
}
}  // namespace

bool RoadOnGraphLevel(const Road& road, size_t level)
{
    return level == 0 || (!road.attributes.ferry && road.attributes.roadClass <= kGraphLevelClasses[level]);
}

std::vector<bool> JunctionsOnLevel(const RoadNetwork& network, size_t level)
{
    std::vector<bool> on(network.junctions.size(), false);
    for (const Road& road : network.roads)
    {
        if (RoadOnGraphLevel(road, level))
            on[road.from] = on[road.to] = true;
    }
    return on;
}

std::vector<uint32_t> ElementAttributeWords(const RoadNetwork& network)
{
    // Only elements carry the word, and level 1 holds every road of the levels above it: packing the local roads'
    // attributes too cost more than the graph's whole encoding on a dense network.
    std::vector<uint32_t> words(network.roads.size(), 0);
    for (size_t road = 0; road < network.roads.size(); ++road)
    {
        if (RoadOnGraphLevel(network.roads[road], 1))
            words[road] =
                MapWriter::PackAttributes(AttributePositions(), StoredAttributes(network.roads[road].attributes)).word0;
    }
    return words;
}

UpperGraph EncodeUpperGraph(const RoadNetwork& network, size_t level, const std::vector<uint32_t>& attributeWords,
                            const std::vector<uint32_t>& roadOffsets, const std::vector<uint32_t>& downOffsets,
                            const std::vector<uint32_t>& upOffsets, const std::vector<uint32_t>& prohibitedOffsets,
                            const std::vector<uint32_t>& logisticOffsets)
{
    // The records' sizes do not depend on the offsets they hold: elements first, at offsets known from their
    // count, then the junctions.
    const std::vector<bool> on = JunctionsOnLevel(network, level);
    std::vector<uint32_t> elementOffsets(network.roads.size(), 0);
    UpperGraph graph{{}, std::vector<uint32_t>(network.junctions.size(), 0)};
    for (int pass = 0; pass < 2; ++pass)
    {
        MapWriter::GraphFile file(MapWriter::Bytes(kLeadingFiller, 0));
        for (uint32_t road = 0; road < network.roads.size(); ++road)
        {
            const Road& data = network.roads[road];
            if (!RoadOnGraphLevel(data, level))
                continue;
            MapWriter::LxElementRecord record =
                ElementOf(data, attributeWords[road], roadOffsets[road], graph.junctionOffsets[data.from],
                          graph.junctionOffsets[data.to]);
            if (!logisticOffsets.empty())
                record.logistic = logisticOffsets[road];
            elementOffsets[road] = file.Append(MapWriter::EncodeLxElementRecord(record));
        }
        for (uint32_t junction = 0; junction < network.junctions.size(); ++junction)
        {
            if (!on[junction])
                continue;
            MapWriter::JunctionRecord record;
            record.level = static_cast<uint8_t>(level);
            record.continuesInOtherMap = network.junctions[junction].border;
            record.downLevelOffset = downOffsets[junction];
            if (upOffsets[junction] != 0)
                record.upLevelOffset = upOffsets[junction];
            if (prohibitedOffsets[junction] != 0)
                record.prohibitedOffset = prohibitedOffsets[junction];
            for (const RoadAtJunction& entry : network.junctions[junction].roads)
            {
                if (RoadOnGraphLevel(network.roads[entry.road], level))
                    record.roads.push_back({elementOffsets[entry.road], entry.reversed});
            }
            graph.junctionOffsets[junction] = file.Append(MapWriter::EncodeJunctionRecord(record));
        }
        graph.content = file.Content();
    }
    graph.content.resize(graph.content.size() + kTrailingFiller, 0);
    return graph;
}
}  // namespace MapBuilder
