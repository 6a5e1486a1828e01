#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorBase.h"

namespace RouteCompute
{
// The walker's executor: the pedestrian search, pedestrian geometry and junctions; never a partial recompute.
class ComputeExecutorPed final : public ComputeExecutorBase
{
public:
    explicit ComputeExecutorPed(TrafficAvoidSource trafficAvoids) : ComputeExecutorBase(std::move(trafficAvoids)) {}

protected:
    bool ComputeExecutor(RouteComputeContext& context) override;
    bool ShouldLaunchPartialRecompute(const PartPtr& part, const WaypointPtr& start, const WaypointPtr& target,
                                      const RecomputeRoute& recomputeData) override;
};
}  // namespace RouteCompute
