#pragma once

#include "MapBuilder/Network/RoadNetwork.h"

#include <filesystem>
#include <vector>

namespace RoutingBenchmark
{
// Road networks written as one OpenStreetMap XML file, so that a peer router reads the roads the engine's maps were
// built from: a node per junction (by its node id, which neighbouring networks share at their border) and per shape
// point, a way per road, tagged by class (0 and 1 "trunk", 2 "primary", 3 "secondary", 4 "residential"), one-way
// direction, roundabout and ferry (open to cars). Names and turn restrictions are left out. Throws
// std::runtime_error when the file cannot be written.
//
//   WriteNetworkOsm({&grid.West().network, &grid.East().network}, folder / "grid.osm");
void WriteNetworkOsm(const std::vector<const MapBuilder::RoadNetwork*>& networks, const std::filesystem::path& file);
}  // namespace RoutingBenchmark
