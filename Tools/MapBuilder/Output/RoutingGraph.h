#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/Level0Graph.h"
#include "MapWriter/Bytes.h"

#include <array>
#include <cstdint>
#include <vector>

// The routing graph's five files (".g0" to ".g4", GraphFile.h and UpperGraphFile.h), linked level to level through
// the junctions they share. The road records need the junctions' offsets and the junction records the roads':
// the layout gives the junction offsets first, from records whose sizes do not depend on the offsets they hold.
//
//   const JunctionOffsets junctions = LayOutRoutingGraph(network);
//   ... the level-0 road file with junctions[0] gives the road offsets ...
//   const RoutingGraph graph = EncodeRoutingGraph(network, roadOffsets, junctions);
namespace MapBuilder
{
// logisticOffsets by road (kNoLogistics for none): the element records above level 0 carry them; empty for a map
// without logistics. change: Level0JunctionChange, none for a true map. The layout and the files must be given the
// same.
JunctionOffsets LayOutRoutingGraph(const RoadNetwork& network, const std::vector<uint32_t>& logisticOffsets = {},
                                   const Level0JunctionChange& change = {});

// The files by graph level. Throws std::logic_error should a junction not lie where the layout put it.
std::array<MapWriter::Bytes, kGraphLevels> EncodeRoutingGraph(const RoadNetwork& network,
                                                              const std::vector<uint32_t>& roadOffsets,
                                                              const JunctionOffsets& junctions,
                                                              const std::vector<uint32_t>& logisticOffsets = {},
                                                              const Level0JunctionChange& change = {});
}  // namespace MapBuilder
