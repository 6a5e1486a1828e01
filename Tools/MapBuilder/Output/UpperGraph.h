#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The graph file of a level above 0 (".g1" to ".g4"): an element record per road of the classes the level holds,
// each a run of that one level-0 road, then the junction records of the level with the junction's offsets on the
// levels below and above, so that a route search can climb to the faster roads and back.
namespace MapBuilder
{
struct UpperGraph
{
    MapWriter::Bytes content;
    std::vector<uint32_t> junctionOffsets;  // by junction; 0 for one the level does not hold
};

// Whether the road is on the graph level: of the classes the level holds, and no ferry above level 0.
bool RoadOnGraphLevel(const Road& road, size_t level);
// Whether the junction is on the level: a road of the level meets there.
std::vector<bool> JunctionsOnLevel(const RoadNetwork& network, size_t level);

// roadOffsets by road; downOffsets and upOffsets by junction, its offsets on the levels below and above (0: not
// there); prohibitedOffsets by junction, its block of prohibited manoeuvres in the level-0 file (0: none), which
// the junction's record names on every level, so that a search on a coarse level keeps the bans too. As on level
// 0, the offsets given do not move a record: a first pass with zeros lays the file out.
// logisticOffsets by road, its record in the logistics file or kNoLogistics: when given, every element record
// carries its road's (the graph header says so); empty for a map without logistics.
// attributeWords by road, its element's packed attributes (ElementAttributeWords): the same on every level.
UpperGraph EncodeUpperGraph(const RoadNetwork& network, size_t level, const std::vector<uint32_t>& attributeWords,
                            const std::vector<uint32_t>& roadOffsets, const std::vector<uint32_t>& downOffsets,
                            const std::vector<uint32_t>& upOffsets, const std::vector<uint32_t>& prohibitedOffsets,
                            const std::vector<uint32_t>& logisticOffsets = {});
// The packed attribute word of each road's element records, made once for every level and pass; 0 for a road on
// no level above 0.
std::vector<uint32_t> ElementAttributeWords(const RoadNetwork& network);
}  // namespace MapBuilder
