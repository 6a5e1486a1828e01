#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Graph/JunctionRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The level-0 routing graph file (".g0"): the graph header of all five levels, then per junction its prohibited
// manoeuvres (when it has any) and its junction record, whose 8-byte position is the graph node the road records
// start from, with the junction's offset on level 1 when it is there; last, per level, the connection block of the
// level's border junctions, where the neighbouring map's graph goes on.
namespace MapBuilder
{
inline constexpr size_t kGraphLevels = 5;
// The classes of road each graph level holds: 0 up to kGraphLevelClasses[level].
inline constexpr uint8_t kGraphLevelClasses[kGraphLevels] = {4, 3, 2, 1, 0};

// By graph level, by junction; 0 for a junction the level does not hold.
using JunctionOffsets = std::array<std::vector<uint32_t>, kGraphLevels>;

// Changes the level-0 record of a junction (by its index in the network) before it is written: a map whose graph
// lies, for the readers that must refuse it. A map of the network has none.
using Level0JunctionChange = std::function<void(uint32_t junction, MapWriter::JunctionRecord& record)>;

struct Level0Graph
{
    MapWriter::Bytes content;
    std::vector<uint32_t> junctionOffsets;    // by junction
    std::vector<uint32_t> prohibitedOffsets;  // by junction, its block of prohibited manoeuvres; 0 for none
};

// roadOffsets by road, the level-0 file positions of the road records; upper[level] by junction, its offset on
// that level above 0 or 0 when it is not there (upper[0] is not read). The junction offsets depend on neither: a
// first pass with the roads' offsets 0 and the upper offsets only told apart from 0 gives the offsets the other
// records need. logisticWords: the header says that the element records above level 0 carry a logistics offset.
// change, when given, alters each junction record last; the first pass is given it too.
Level0Graph EncodeLevel0Graph(const RoadNetwork& network, const std::vector<uint32_t>& roadOffsets,
                              const JunctionOffsets& upper, bool logisticWords = false,
                              const Level0JunctionChange& change = {});
}  // namespace MapBuilder
