#pragma once

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <memory>
#include <vector>

namespace Search
{
class IReverseSearchResult;
}  // namespace Search

// The roads actually driven through a sequence of matched nodes: the road of every node, and between two nodes
// whose roads do not meet the roads of the network path between them. Where no path exists the sequence breaks
// into separate groups.
//
//   for (const auto& group : Position::MapMatching::FindMissingRoads(facade, subMatching.nodes)) Read(group);
namespace Position::MapMatching
{
using RoadCandidate = std::shared_ptr<Search::IReverseSearchResult>;
using RoadGroups = std::vector<std::vector<MapReader::CObjectId>>;

namespace Helper
{
// Whether the roads of the two nodes share an end point, in either direction; a node is a neighbour of any node
// on its own road.
bool AreNeighbours(const RoadCandidate& a, const RoadCandidate& b);
}  // namespace Helper

// Groups of road ids in travel order, none empty; consecutive roads of a group meet directly or through the
// inserted path. Repeats of one road stay (two nodes on one road give its id twice). Blocks while the facade
// computes network distances; its exceptions pass to the caller.
RoadGroups FindMissingRoads(IDataFacade<RoadCandidate, MapReader::CObjectId>& facade,
                            const std::vector<RoadCandidate>& nodes);
}  // namespace Position::MapMatching
