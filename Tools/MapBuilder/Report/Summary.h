#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/LandArea.h"
#include "MapBuilder/Network/RoadNetwork.h"

#include <vector>

// The summary printed at the end of a build: what the map holds and what the builder left out.
namespace MapBuilder
{
void PrintSummary(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                  const std::vector<LandArea>& areas, const std::vector<Poi>& pois, const Skipped& skipped);
}  // namespace MapBuilder
