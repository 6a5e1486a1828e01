/*
 * Writes a header, then the junctions in network order, then the connection blocks of the border
 * junctions level by level, and records where everything landed. Offsets come from appending, so
 * whatever a record points to within this file has to be appended before it. The header is the
 * exception: it is written first to hold its place and overwritten at the end, when the positions
 * of the connection blocks are known.
 */
#include "MapBuilder/Output/Level0Graph.h"

#include "MapBuilder/Output/UpperGraph.h"
#include "MapWriter/Graph/ConnectionBlock.h"
#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "MapWriter/Graph/ProhibitedManeuvers.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace MapBuilder
{
namespace
{
// Bit 0 of the header's flags: the element records of levels 1 to 4 carry a logistics offset.
constexpr uint32_t kLogisticWordsFlag = 0x1;

MapWriter::GraphHeader Header(bool logisticWords)
{
    MapWriter::GraphHeader header;
    header.flags = logisticWords ? kLogisticWordsFlag : 0;
    header.levels.resize(kGraphLevels);
    // Each higher level admits fewer classes: level 0 takes classes 0 to 4, level 4 only class 0.
    for (size_t level = 0; level < kGraphLevels; ++level)
        header.levels[level].maxRoadClass = kGraphLevelClasses[level];
    return header;
}

// Every junction a manoeuvre passes keeps it: the search asks at the junction where it enters the last road, and
// a backward search where it enters the first.
std::map<uint32_t, MapWriter::ProhibitedManeuverBlock> ManoeuvresByJunction(const RoadNetwork& network,
                                                                            const std::vector<uint32_t>& roadOffsets)
{
    std::map<uint32_t, MapWriter::ProhibitedManeuverBlock> blocks;
    for (const Restriction& restriction : network.restrictions)
    {
        for (const uint32_t junction : restriction.junctions)
        {
            // Restrictions that share a junction collect in one block. A restriction with two
            // sequences and two junctions adds two records to the block of each junction.
            MapWriter::ProhibitedManeuverBlock& block = blocks[junction];
            for (const std::vector<uint32_t>& sequence : restriction.sequences)
            {
                std::vector<uint32_t> offsets;
                for (const uint32_t road : sequence)
                    offsets.push_back(roadOffsets[road]);
                block.records.push_back(std::move(offsets));
            }
            // Counts the records of all the restrictions seen at this junction so far, not just
            // this one's, and names the node of the source data so that the place can be found.
            if (block.records.size() > MapWriter::ProhibitedManeuverLayout::kMaxRecords)
                throw std::runtime_error("node " + std::to_string(network.junctions[junction].node) +
                                         " has more prohibited manoeuvres than a junction holds (" +
                                         std::to_string(MapWriter::ProhibitedManeuverLayout::kMaxRecords) + ")");
        }
    }
    return blocks;
}

// The level's border junctions at their offsets in the level's graph file.
MapWriter::ConnectionBlock ConnectionsOf(const RoadNetwork& network, size_t level, const std::vector<uint32_t>& offsets)
{
    MapWriter::ConnectionBlock block;
    const std::vector<bool> on = JunctionsOnLevel(network, level);
    for (uint32_t junction = 0; junction < network.junctions.size(); ++junction)
    {
        const Junction& data = network.junctions[junction];
        // The offsets must be those of the same level as the membership test, because the two are
        // read side by side by junction index.
        if (data.border && on[junction])
            block.records.push_back({data.position.x, data.position.y, 0, static_cast<int32_t>(offsets[junction])});
    }
    return block;
}
}  // namespace

Level0Graph EncodeLevel0Graph(const RoadNetwork& network, const std::vector<uint32_t>& offsets,
                              const JunctionOffsets& upper, bool logisticWords, const Level0JunctionChange& change)
{
    const std::map<uint32_t, MapWriter::ProhibitedManeuverBlock> manoeuvres = ManoeuvresByJunction(network, offsets);
    MapWriter::GraphHeader header = Header(logisticWords);
    // The connection positions in this header are still unset, but its bytes already count in
    // every offset that Append returns.
    MapWriter::GraphFile file(MapWriter::EncodeGraphHeader(header));
    Level0Graph graph;
    // 0 can stand for no block because the header occupies the start of the file.
    graph.prohibitedOffsets.assign(network.junctions.size(), 0);
    for (uint32_t junction = 0; junction < network.junctions.size(); ++junction)
    {
        const Junction& data = network.junctions[junction];
        MapWriter::JunctionRecord record;
        record.x = data.position.x;
        record.y = data.position.y;
        record.continuesInOtherMap = data.border;
        for (const RoadAtJunction& road : data.roads)
            record.roads.push_back({offsets[road.road], road.reversed});
        // An offset of 0 means that the junction is not on level 1, so the field stays unset
        // rather than pointing at the header.
        if (upper[1][junction] != 0)
            record.upLevelOffset = upper[1][junction];
        const auto block = manoeuvres.find(junction);
        if (block != manoeuvres.end())
        {
            // The block goes in ahead of the junction record, which has to hold its offset.
            record.prohibitedOffset = file.Append(MapWriter::EncodeProhibitedManeuvers(block->second));
            graph.prohibitedOffsets[junction] = *record.prohibitedOffset;
        }
        // Runs once all the fields are filled, so the change has the last word on them, and before
        // encoding, so it reaches the file. The offset noted in prohibitedOffsets is not affected
        // by it.
        if (change)
            change(junction, record);
        graph.junctionOffsets.push_back(file.Append(MapWriter::EncodeJunctionRecord(record)));
    }
    for (size_t level = 0; level < kGraphLevels; ++level)
    {
        // All the connection blocks lie in this file, but those above level 0 hold junction
        // offsets into their own level's file.
        const MapWriter::ConnectionBlock block =
            ConnectionsOf(network, level, level == 0 ? graph.junctionOffsets : upper[level]);
        // A level without border junctions gets no block, and its header entry keeps its initial
        // values.
        if (block.records.empty())
            continue;
        header.levels[level].connectionsStart =
            static_cast<int32_t>(file.Append(MapWriter::EncodeConnectionBlock(block)));
        // The size after the append, so the end is one past the block's last byte.
        header.levels[level].connectionsEnd = static_cast<int32_t>(file.Content().size());
    }
    // The header's size does not depend on the block offsets it now holds.
    graph.content = file.Content();
    const MapWriter::Bytes filled = MapWriter::EncodeGraphHeader(header);
    std::copy(filled.begin(), filled.end(), graph.content.begin());
    return graph;
}
}  // namespace MapBuilder
