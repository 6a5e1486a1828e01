#pragma once

#include "MapBuilder/Extract/HouseAddress.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/RoadNetwork.h"

#include <vector>

// The house numbers of an extract on the roads of their streets (RoadNetwork::houses), for the address ranges of
// the roads and the address points of the search.
//
//   MapBuilder::PlaceHouses(network, extras.addresses, extract.skipped);
namespace MapBuilder
{
// How far a house may lie from the nearest road that carries its street's name, in metres.
inline constexpr double kHouseReach = 200;

// Each address goes to the nearest road that carries its street's name (in any language) within kHouseReach;
// the others are counted as skipped tags ("addr:street (no road of that name near)"). Replaces the houses.
void PlaceHouses(RoadNetwork& network, const std::vector<HouseAddress>& addresses, Skipped& skipped);
}  // namespace MapBuilder
