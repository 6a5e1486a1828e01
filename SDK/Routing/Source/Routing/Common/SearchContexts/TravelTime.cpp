/*
 * Estimates when a search reaches the end of a stretch, in whole seconds since the departure. The
 * speed comes from the compute settings' levels or the road itself, is capped by the vehicle, then
 * scaled by road class and the estimate's share before it divides the length.
 */
#include "Routing/Source/Routing/Common/SearchContexts/TravelTime.h"

#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"

#include <algorithm>
#include <limits>

namespace RouteCompute
{
namespace
{
// The travel-time estimate drives at nine tenths of the road's speed.
constexpr double kEstimateShare = 0.9;
// The most a vehicle drives, km/h.
constexpr uint8_t kPedestrianKmh = 5;
constexpr uint8_t kBicycleKmh = 20;
constexpr uint8_t kTruckKmh = 90;

double SpeedKmh(const Routing::CRouteComputeSettings& settings, CandidateRoad road)
{
    // The checked access throws for a category beyond the table's eight levels.
    uint8_t speed = settings.SpeedLevels().at(road.Attribute(MapReader::SpeedCategory));
    if (speed == 0)
        speed = road.AverageSpeed();
    switch (settings.m_routingSettings.m_eVehicle)
    {
    case Routing::Pedestrian:
        return std::min(speed, kPedestrianKmh);
    case Routing::Bicycle:
        return std::min(speed, kBicycleKmh);
    case Routing::TransportTruck:
        return std::min(speed, kTruckKmh);
    default:
        return speed;
    }
}
}  // namespace

uint32_t TimeAtEnd(const Routing::CRouteComputeSettings& settings, CandidateRoad road, double metres, uint32_t eta)
{
    const float factor = settings.m_arrSpeedChange.at(road.Attribute(MapReader::RoadClass));
    // At 50 km/h and a factor of 1 this is 12.5 metres per second, so 1000 metres add 80 seconds.
    const double metresPerSecond = factor * SpeedKmh(settings, road) / 3.6 * kEstimateShare;
    const double travel = metresPerSecond > 0.0 ? metres / metresPerSecond : 0.0;
    // Converting a double beyond the range of uint32_t is undefined, so the sum is capped first;
    // fractions of a second are cut off.
    return static_cast<uint32_t>(
        std::min(static_cast<double>(eta) + travel, static_cast<double>(std::numeric_limits<uint32_t>::max())));
}
}  // namespace RouteCompute
