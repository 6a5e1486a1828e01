#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorBase.h"

namespace RouteCompute
{
// The car's executor: the car search, motorized geometry and junctions, and a partial recompute on long parts
// near the old route.
class ComputeExecutorCar : public ComputeExecutorBase
{
public:
    // Within this many metres of the old part a recompute may be partial when the settings name no distance.
    static constexpr uint32_t kDefaultRecomputeDistance = 10000;
    // Only parts whose waypoints lie at least this far apart (metres) are recomputed partially.
    static constexpr double kPartialRecomputeMinimumSpan = 100000.0;
    // Recomputes of one part after which none is partial any more.
    static constexpr uint8_t kPartialRecomputeLimit = 2;

    explicit ComputeExecutorCar(TrafficAvoidSource trafficAvoids) : ComputeExecutorBase(std::move(trafficAvoids)) {}

    void GenerateGeometry(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                          Routing::CTrackWPPartInterface* part, RoadCache& roads) override;
    void GenerateDirections(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                            Routing::CTrackWPPartInterface* part, RoadCache& roads, size_t partIndex,
                            bool keepExisting) override;

protected:
    bool ComputeExecutor(RouteComputeContext& context) override;
    bool ShouldLaunchPartialRecompute(const PartPtr& part, const WaypointPtr& start, const WaypointPtr& target,
                                      const RecomputeRoute& recomputeData) override;
};
}  // namespace RouteCompute
