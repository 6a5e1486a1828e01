#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/LandArea.h"
#include "MapBuilder/Network/RoadNetwork.h"

#include <string>
#include <vector>

// The summary printed at the end of a build: what the map holds and what the builder left out.
namespace MapBuilder
{
// "house numbers: 65 written (...), 12 left out", then a line per reason with its count.
std::string DescribeHouseNumbers(const RoadNetwork& network, const Skipped& skipped);

void PrintSummary(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                  const std::vector<LandArea>& areas, const std::vector<Poi>& pois, const Skipped& skipped);
}  // namespace MapBuilder
