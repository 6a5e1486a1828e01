#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/UniversalGeometryGenerator.h"

namespace RouteCompute
{
// Completes a route part the search has filled with elements: each element gets its road's points, boundary and
// closed flag, its speed, duration and distance and time from the part start; the part gets its length, duration
// and restriction flags, and the end waypoint its start time. The part is invalid while it runs and valid after a
// complete run. A stop ends it with csEUserCanceled, a map that is not loaded with csEMapNotLoaded (both through
// the status); a map that cannot be read throws MapReadError. A null part is left alone.
//
//   RouteCompute::RoadCache roads;   // one per computation
//   for (auto& part : parts)
//       RouteCompute::MotorizedGeometry::ComputeGeometry(provider, status, part.get(), roads);
namespace PedestrianGeometry
{
// Speeds capped at 5 km/h, no closures, no time-dependent speeds.
void ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                     Routing::CTrackWPPartInterface* part, RoadCache& roads);
}  // namespace PedestrianGeometry

namespace MotorizedGeometry
{
// Time-dependent speeds at 90 %, roads closed both ways marked closed.
void ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                     Routing::CTrackWPPartInterface* part, RoadCache& roads);
}  // namespace MotorizedGeometry

namespace LogisticGeometry
{
// As for cars, with the truck rules deciding closures and capping speeds.
void ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                     Routing::CTrackWPPartInterface* part, RoadCache& roads);
}  // namespace LogisticGeometry
}  // namespace RouteCompute
