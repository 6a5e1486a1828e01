#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Online
{
// What the remote control reads of the current route and how it stretches it.
//
//   Reply(RouteGeometryReply(Online::RoutePoints(*route), route->GetId()));
//   Online::AddRouteDuration(*route, 1000.0);

// The points of every element of every part, each element seen from its start; a point two elements share is
// listed twice.
std::vector<Library::LONGPOSITION> RoutePoints(const Routing::IRoute& route);

// Adds the seconds to the last part and to its last element; false, with nothing changed, when there is none.
bool AddRouteDuration(const Routing::IRoute& route, double seconds);
}  // namespace Online
