#pragma once

#include "MapBuilder/Extract/GuidanceExtract.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"

// The brunnels of a network: every bridge and tunnel road with its points, and every level crossing at the point of
// the first road for cars that passes its node. A crossing no such road passes is counted in the guidance.
//
//   AddBrunnels(network, extract.levelCrossings, guidance);
namespace MapBuilder
{
void AddBrunnels(const RoadNetwork& network, const std::vector<PointNode>& levelCrossings, RoadGuidance& guidance);
}  // namespace MapBuilder
