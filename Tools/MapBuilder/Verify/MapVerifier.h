#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Poi.h"
#include "MapBuilder/Network/LandArea.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/MapBuild.h"

#include <filesystem>
#include <string>
#include <vector>

// Reads a built map back through the engine's own readers and checks it against the network it was built from
// (RoadChecks.h, GraphChecks.h, CompactGraphChecks.h, CentreChecks.h, AreaChecks.h, BuildingChecks.h, PoiChecks.h,
// SearchChecks.h, AddressChecks.h).
//
//   const std::vector<std::string> failures = VerifyMap(dataRoot, network, centres, areas, pois, map);  // empty:
//   verified
namespace MapBuilder
{
// dataRoot: the engine's writable root, whose maps storage folder holds the map; the map manager loads it from
// there. The map that does not load is one failure. Every check that fails is one failure, naming what it checked
// (the road, junction, POI or level and its file) and, for an error of the engine, the error's type and text;
// the checks after it still run. notes, when given, receives what the checks tell beside failures (the size of
// the engine's compact routing graph).
std::vector<std::string> VerifyMap(const std::filesystem::path& dataRoot, const RoadNetwork& network,
                                   const std::vector<CityCentre>& centres, const std::vector<LandArea>& areas,
                                   const std::vector<Poi>& pois, const MapBuild& map,
                                   std::vector<std::string>* notes = nullptr);
}  // namespace MapBuilder
