#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/UniversalGeometryGenerator.h"

#include <cstdint>
#include <memory>

class CGraphElement;

namespace Routing
{
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
namespace Truck
{
class CCountriesInfoRepository;
class ITruckMapFacts;
}  // namespace Truck

// What the speed of one element reads besides the element: the part's compute settings, and for trucks the
// country rules and the maps' speed limits.
struct SpeedContext
{
    MapReaderServiceProvider& provider;
    const GeometryConfiguration& configuration;
    const Routing::CRouteComputeSettings& settings;
    const Truck::CCountriesInfoRepository* countries = nullptr;  // with logistic rules
    const Truck::ITruckMapFacts* facts = nullptr;                // with logistic rules
    int32_t timeZoneMinutes = 0;
};

// The speed of element (km/h) at time (engine seconds) after the time-dependent or speed-level rule, the truck
// limit and the cap; never below kSlowestSpeed, so that a map without a speed for the element cannot make its
// duration infinite. Sets tollForTrucks when the element is a toll road for the truck. A logistic record that
// cannot be read throws MapReadError "Could not get logistic information, maps are incomplete.".
double ElementSpeed(const SpeedContext& context, const CGraphElement& element, uint32_t time, bool& tollForTrucks);

inline constexpr double kSlowestSpeed = 1.0;  // km/h
}  // namespace RouteCompute
