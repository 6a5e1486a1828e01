#pragma once

#include "MapBuilder/Extract/HouseAddress.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Network/StreetNames.h"

#include <string>
#include <vector>

// The house numbers of an extract on the roads of their streets (RoadNetwork::houses), for the address ranges of
// the roads and the address points of the search.
//
//   MapBuilder::PlaceHouses(network, extras.addresses, extract.skipped);
namespace MapBuilder
{
// How far a house may lie from the nearest road of its street, in metres.
inline constexpr double kHouseReach = 200;

// The reasons a house number is left out (Skipped::houseNumbers).
inline constexpr const char* kHouseWithoutStreet = "without a street (no \"addr:street\", no associatedStreet)";
inline constexpr const char* kHouseFarFromStreet =
    "farther than 200 m from its street's ways and without a street name, or on a map without roads";

// Each address goes to the nearest road of its street within kHouseReach: of the street ways of its
// associatedStreet relations when one is that near, else of the roads that carry its street's name (in any
// language) as the search folds names, else of the roads whose name is the nearest spelling of it (StreetNames.h).
// An address with a street name but no such road stands alone under its own name, by the road nearest it. The
// others are counted by reason in skipped.houseNumbers. Replaces the houses.
void PlaceHouses(RoadNetwork& network, const std::vector<HouseAddress>& addresses, Skipped& skipped);
}  // namespace MapBuilder
