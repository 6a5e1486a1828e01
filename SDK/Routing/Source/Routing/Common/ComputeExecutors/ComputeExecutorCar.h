#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorBase.h"

#include <memory>

namespace RouteCompute
{
namespace Overlay
{
class RouteOverlays;
}  // namespace Overlay

// The car's executor: the car search, over the routing overlay where it can (else over the whole graph), motorized
// geometry and junctions, and a partial recompute on long parts near the old route. The verbose log says for each
// leg which of the two searched it.
class ComputeExecutorCar : public ComputeExecutorBase
{
public:
    // Within this many metres of the old part a recompute may be partial when the settings name no distance.
    static constexpr uint32_t kDefaultRecomputeDistance = 10000;
    // Only parts whose waypoints lie at least this far apart (metres) are recomputed partially.
    static constexpr double kPartialRecomputeMinimumSpan = 100000.0;
    // Recomputes of one part after which none is partial any more.
    static constexpr uint8_t kPartialRecomputeLimit = 2;

    // Without overlays every leg is searched over the whole graph.
    explicit ComputeExecutorCar(TrafficAvoidSource trafficAvoids,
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
