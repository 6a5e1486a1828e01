/*
 * Binds each of three vehicle groups to a fixed configuration of one shared generator. The entry
 * points pass their arguments on unchanged, so a difference between the groups belongs in the
 * constants.
 */
#include "Routing/Source/Routing/Common/GeometryGeneration/GeometryGeneration.h"

namespace RouteCompute
{
namespace
{
// speed cap (km/h), logistic rules, time-dependent speeds, closures
constexpr GeometryConfiguration kPedestrian{5, false, false, false};
// Without a cap ElementSpeed applies its factor of 0.9 instead, so a road speed of 100 km/h is
// timed at about 90.
constexpr GeometryConfiguration kMotorized{GeometryConfiguration::kNoSpeedCap, false, true, true};
// The logistic flag also makes the generator build the country rules and map facts that the truck
// speed limit reads.
constexpr GeometryConfiguration kLogistic{GeometryConfiguration::kNoSpeedCap, true, true, true};
}  // namespace

void PedestrianGeometry::ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                         Routing::CTrackWPPartInterface* part, RoadCache& roads)
{
    UniversalGeometryGenerator::ComputeGeometry(provider, status, part, roads, kPedestrian);
}

void MotorizedGeometry::ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                        Routing::CTrackWPPartInterface* part, RoadCache& roads)
{
    UniversalGeometryGenerator::ComputeGeometry(provider, status, part, roads, kMotorized);
}

void LogisticGeometry::ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                                       Routing::CTrackWPPartInterface* part, RoadCache& roads)
{
    UniversalGeometryGenerator::ComputeGeometry(provider, status, part, roads, kLogistic);
}
}  // namespace RouteCompute
