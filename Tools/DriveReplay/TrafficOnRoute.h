#pragma once

#include <memory>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Traffic
{
class CTrafficEntry;
}  // namespace Traffic

namespace DriveReplay
{
// A traffic event over what a route drives between two distances from its start: the roads of those elements in
// the direction the route drives them, their points as the event's polyline and its box, and the delay in seconds.
// Read through the map reader's facade given; null when the stretch holds no road. Handed to the traffic module as a
// user entry, it is traffic like any other.
//
//   auto jam = DriveReplay::TrafficOnRoute(engine.MapReader(), *route, 1200.0, 1800.0, 600.0);
//   traffic.AddUserEntry(jam);
std::shared_ptr<Traffic::CTrafficEntry> TrafficOnRoute(MapReader::ISDKMapReader& reader, const Routing::IRoute& route,
                                                       double fromMetres, double toMetres, double delaySeconds);
}  // namespace DriveReplay
