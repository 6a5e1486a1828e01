#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorBase.h"

#include <memory>

namespace RouteCompute
{
namespace Overlay
{
class RouteOverlays;
}  // namespace Overlay

// The walker's executor: the pedestrian search, over the routing overlay where it can (else over the whole graph),
// pedestrian geometry and junctions; never a partial recompute.
class ComputeExecutorPed final : public ComputeExecutorBase
{
public:
    // Without overlays every leg is searched over the whole graph.
    explicit ComputeExecutorPed(TrafficAvoidSource trafficAvoids,
                                std::shared_ptr<Overlay::RouteOverlays> overlays = nullptr)
        : ComputeExecutorBase(std::move(trafficAvoids)), m_pOverlays(std::move(overlays))
    {
    }

    void GenerateGeometry(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                          Routing::CTrackWPPartInterface* part, RoadCache& roads) override;
    void GenerateDirections(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                            Routing::CTrackWPPartInterface* part, RoadCache& roads, size_t partIndex,
                            bool keepExisting) override;

protected:
    bool ComputeExecutor(RouteComputeContext& context) override;
    bool ShouldLaunchPartialRecompute(const PartPtr& part, const WaypointPtr& start, const WaypointPtr& target,
                                      const RecomputeRoute& recomputeData) override;

private:
    const std::shared_ptr<Overlay::RouteOverlays> m_pOverlays;
};
}  // namespace RouteCompute
