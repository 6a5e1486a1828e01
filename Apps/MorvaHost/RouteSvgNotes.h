#pragma once

#include "MorvaHost/RouteSvg.h"
#include "MorvaHost/RouteSvgPage.h"

#include <string>
#include <vector>

// What a route picture notes over its map, in the page's pixels: the street names along the route and a scale bar.
namespace MorvaHost
{
// Each street's name halfway along its stretch, turned along the route there and kept upright; a stretch too short
// for its name, or whose name would sit on one placed already, goes without.
std::string StreetLabels(const PageTransform& page, const std::vector<RouteStreet>& streets);
// A bar of a round length (10 m, 20 m, 50 m, 100 m, ... 50 km) at most a quarter of the page wide, bottom left.
std::string ScaleBar(const PageTransform& page);
}  // namespace MorvaHost
