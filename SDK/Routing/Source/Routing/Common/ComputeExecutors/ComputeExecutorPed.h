#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorBase.h"

namespace RouteCompute
{
// The walker's executor: the pedestrian search, pedestrian geometry and junctions; never a partial recompute.
class ComputeExecutorPed final : public ComputeExecutorBase
{
public:
    explicit ComputeExecutorPed(TrafficAvoidSource trafficAvoids) : ComputeExecutorBase(std::move(trafficAvoids)) {}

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
