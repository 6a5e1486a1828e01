#pragma once

#include "Support/RoutingGraph/OsmCarRules.h"

#include "MapBuilder/Extract/Way.h"
#include "MapBuilder/Network/RoadNetwork.h"

#include <vector>

namespace MorvaTest::RoutingGraph
{
// The rules of the traveller over road networks the map builder made from ways stated in code rather than read from
// OpenStreetMap (the graded grid's): each road a way of its own with the network's way id, direction, access, class,
// speed category, kind and plain name; junctions by their node ids, so that the networks of neighbouring maps join at
// the junctions they share; the turn restrictions as stated, over a via node or via ways. Ferries are left out, as
// the extract's reader reads highways only.
//
//   const OsmCarRules rules = NetworkCarRules({&grid.West().network, &grid.East().network}, grid.West().restrictions);
OsmCarRules NetworkCarRules(const std::vector<const MapBuilder::RoadNetwork*>& networks,
                            const std::vector<MapBuilder::RawRestriction>& restrictions,
                            OsmCarRules::ETraveller traveller = OsmCarRules::ETraveller::Car);
}  // namespace MorvaTest::RoutingGraph
