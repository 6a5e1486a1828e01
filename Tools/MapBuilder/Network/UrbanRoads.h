#pragma once

#include "MapBuilder/Extract/UrbanArea.h"
#include "MapBuilder/Network/RoadNetwork.h"

#include <vector>

// Marks the roads of built-up areas urban (road attribute 9, which the warnings read for their distances): a road
// whose halfway point lies inside an area, outside its holes. Motorways and ramps are never urban.
//
//   MarkUrbanRoads(network, guidance.urbanAreas);
namespace MapBuilder
{
void MarkUrbanRoads(RoadNetwork& network, const std::vector<UrbanArea>& areas);
}  // namespace MapBuilder
