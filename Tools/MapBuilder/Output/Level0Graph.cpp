#include "MapBuilder/Output/Level0Graph.h"

#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/ProhibitedManeuvers.h"

#include <map>
#include <stdexcept>
#include <string>

namespace MapBuilder
{
namespace
{
MapWriter::GraphHeader Header()
{
    MapWriter::GraphHeader header;
    header.levels.resize(kGraphLevels);
    for (size_t level = 0; level < kGraphLevels; ++level)
        header.levels[level].maxRoadClass = kGraphLevelClasses[level];
    return header;
}

std::map<uint32_t, MapWriter::ProhibitedManeuverBlock> ManoeuvresByJunction(const RoadNetwork& network,
                                                                            const std::vector<uint32_t>& roadOffsets)
{
    std::map<uint32_t, MapWriter::ProhibitedManeuverBlock> blocks;
    for (const Restriction& restriction : network.restrictions)
    {
        MapWriter::ProhibitedManeuverBlock& block = blocks[restriction.junction];
        for (const std::vector<uint32_t>& sequence : restriction.sequences)
        {
            std::vector<uint32_t> offsets;
            for (const uint32_t road : sequence)
                offsets.push_back(roadOffsets[road]);
            block.records.push_back(std::move(offsets));
        }
        if (block.records.size() > MapWriter::ProhibitedManeuverLayout::kMaxRecords)
            throw std::runtime_error("node " + std::to_string(network.junctions[restriction.junction].node) +
                                     " has more prohibited manoeuvres than a junction holds (" +
                                     std::to_string(MapWriter::ProhibitedManeuverLayout::kMaxRecords) + ")");
    }
    return blocks;
}
}  // namespace

Level0Graph EncodeLevel0Graph(const RoadNetwork& network, const std::vector<uint32_t>& offsets,
                              const std::vector<uint32_t>& upOffsets)
{
    const std::map<uint32_t, MapWriter::ProhibitedManeuverBlock> manoeuvres = ManoeuvresByJunction(network, offsets);
    MapWriter::GraphFile file(MapWriter::EncodeGraphHeader(Header()));
    Level0Graph graph;
    for (uint32_t junction = 0; junction < network.junctions.size(); ++junction)
    {
        const Junction& data = network.junctions[junction];
        MapWriter::JunctionRecord record;
        record.x = data.position.x;
        record.y = data.position.y;
        for (const RoadAtJunction& road : data.roads)
            record.roads.push_back({offsets[road.road], road.reversed});
        if (upOffsets[junction] != 0)
            record.upLevelOffset = upOffsets[junction];
        const auto block = manoeuvres.find(junction);
        if (block != manoeuvres.end())
            record.prohibitedOffset = file.Append(MapWriter::EncodeProhibitedManeuvers(block->second));
        graph.junctionOffsets.push_back(file.Append(MapWriter::EncodeJunctionRecord(record)));
    }
    graph.content = file.Content();
    return graph;
}
}  // namespace MapBuilder
