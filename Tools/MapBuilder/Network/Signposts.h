#pragma once

#include "MapBuilder/Extract/GuidanceExtract.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"

// The signposts of a network, on the roads that end at a junction where they point: for each road leaving a
// junction with signs (an exit ramp at a motorway junction node: the exit's number and name; a way beginning there
// with destination tags: its places, route numbers, streets and pictograms, coloured as tagged), a signpost on
// every road for cars driven into the junction from which a car may turn onto it. A line goes on a line of its own;
// texts no name record holds are left out.
//
//   AddSignposts(network, extract, guidance);
namespace MapBuilder
{
void AddSignposts(const RoadNetwork& network, const GuidanceExtract& extract, RoadGuidance& guidance);
}  // namespace MapBuilder
