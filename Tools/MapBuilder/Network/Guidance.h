#pragma once

#include "MapBuilder/Extract/GuidanceExtract.h"
#include "MapBuilder/Network/Lanes.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"

// The guidance data of a network from what the extract gives beside its roads: the attributes of urban and
// junction-internal roads set on the network, and the records the map holds beside the roads.
//
//   RoadGuidance guidance = AddGuidance(network, ReadGuidanceExtract("monaco.osm.pbf"));
//   MapBuild map = BuildMap(network, centres, areas, pois, identity, EFileBlocks::Brotli, {}, guidance);
namespace MapBuilder
{
// counts: whether lanes given by lane counts alone are written (Lanes.h).
RoadGuidance AddGuidance(RoadNetwork& network, const GuidanceExtract& extract,
                         ELaneCounts counts = ELaneCounts::Leave);
}  // namespace MapBuilder
