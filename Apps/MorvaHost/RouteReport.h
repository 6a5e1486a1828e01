#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <memory>
#include <string>
#include <vector>

namespace Routing
{
class CJunctionEntry;
class IRoute;
}  // namespace Routing

namespace MorvaHost
{
// The words the host names a junction's manoeuvre by: "left", "bear right", "keep left", "roundabout, exit 2" ...:
// a roundabout names the exit it is left by, a fork without a turn the side it is kept to.
std::string JunctionText(const Routing::CJunctionEntry& junction);
// The road a junction leads onto as the host names it: its street name, else its number, else the kind of unnamed
// road it is ("an unnamed road", "an unnamed ramp" ...); empty at the route's end, which leads onto none.
std::string NextRoadText(const Routing::CJunctionEntry& junction);

// Prints a computed route: its length and duration, each junction (distance from the start, type and the
// streets before and after it), the encoded polyline of the whole route and its JSON form. Returns the points of
// the polyline; none when the route has no valid geometry, which is printed.
std::vector<Library::LONGPOSITION> PrintRoute(const std::shared_ptr<Routing::IRoute>& route);
// The points of a route's polyline; none when the route has no valid geometry.
std::vector<Library::LONGPOSITION> RoutePoints(const std::shared_ptr<Routing::IRoute>& route);
}  // namespace MorvaHost
