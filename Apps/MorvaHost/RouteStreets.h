#pragma once

#include "MorvaHost/RouteSvg.h"

#include <memory>
#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace MorvaHost
{
// The named streets a route drives, read through the map reader, one entry per stretch of consecutive elements on one
// street, with the points of those elements; unnamed roads are left out. Throws std::runtime_error when the map reader
// gives no answer in time.
std::vector<RouteStreet> StreetsAlong(MapReader::ISDKMapReader& reader, const Routing::IRoute& route);
}  // namespace MorvaHost
