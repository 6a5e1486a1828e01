#pragma once

#include "Routing/Source/Routing/Common/GeometryGeneration/GenerationFwd.h"

#include <cstdint>

namespace RouteCompute
{
// What differs between the pedestrian, car and truck geometry of a route part.
struct GeometryConfiguration
{
    static constexpr int32_t kNoSpeedCap = -1;

    int32_t speedCap = kNoSpeedCap;  // km/h
    bool logisticRules = false;
    bool timeDependentSpeeds = false;
    bool closures = false;
    bool heavyTruckInEurope = false;  // worked out by the generator for its call
};

// The one generator behind the three entry points of GeometryGeneration.h.
namespace UniversalGeometryGenerator
{
void ComputeGeometry(MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                     Routing::CTrackWPPartInterface* part, RoadCache& roads, GeometryConfiguration configuration);
}  // namespace UniversalGeometryGenerator
}  // namespace RouteCompute
