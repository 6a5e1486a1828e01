#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/MapBuild.h"

#include <filesystem>
#include <string>
#include <vector>

// Reads a built map back through the engine's own readers and checks it against the network it was built from
// (RoadChecks.h, GraphChecks.h).
//
//   const std::vector<std::string> failures = VerifyMap(storage, network, map);  // empty: verified
namespace MapBuilder
{
// storage: a maps storage folder that holds the map. The map that does not load is one failure.
std::vector<std::string> VerifyMap(const std::filesystem::path& storage, const RoadNetwork& network,
                                   const MapBuild& map);
}  // namespace MapBuilder
