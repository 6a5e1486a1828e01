#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Network/RoadNetwork.h"

#include <cstdint>
#include <vector>

// The place a road belongs to, as the search's streets and the reverse geocoder's descriptions name it: the city
// centre nearest its middle point (of equally near ones the last).
namespace MapBuilder
{
inline constexpr uint32_t kNoCentre = 0xFFFFFFFF;

// kNoCentre when there is no centre.
uint32_t NearestCentre(const GeoPoint& point, const std::vector<CityCentre>& centres);
// By road; kNoCentre for a road without points or a map without centres.
std::vector<uint32_t> RoadCities(const RoadNetwork& network, const std::vector<CityCentre>& centres);
}  // namespace MapBuilder
