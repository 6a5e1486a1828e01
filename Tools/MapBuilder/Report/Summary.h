#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/LandArea.h"
#include "MapBuilder/Network/RoadGuidance.h"
#include "MapBuilder/Network/RoadNetwork.h"

#include <string>
#include <vector>

// The summary printed at the end of a build: what the map holds and what the builder left out.
namespace MapBuilder
{
// "house numbers: 65 written (...), 12 left out", then a line per reason with its count.
std::string DescribeHouseNumbers(const RoadNetwork& network, const Skipped& skipped);

// "road attributes: 812 urban, 6 junction-internal, 40 tunnels, 54 bridges": the roads that carry each.
std::string DescribeRoadAttributes(const RoadNetwork& network);

// What the map holds beside its roads, a line per kind of record: "brunnels: 261 (75 bridges, ...)".
std::string DescribeGuidance(const RoadGuidance& guidance);

void PrintSummary(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                  const std::vector<LandArea>& areas, const std::vector<Poi>& pois, const Skipped& skipped,
                  const RoadGuidance& guidance = {});
}  // namespace MapBuilder
