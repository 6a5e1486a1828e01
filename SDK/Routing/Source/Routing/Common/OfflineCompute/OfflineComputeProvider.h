#pragma once

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Routing
{
class CComputeRequest;
class CRouteTrace;
class IRoute;
class IRouteID;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
namespace Overlay
{
class RouteOverlays;
}  // namespace Overlay

// One offline computation of one compute job, on the job's worker thread: the parts of a route computed one after
// another by their vehicles' executors, each part's roads read ahead for its geometry and junctions. Offers the
// whole route, a scout route, an alternative with its acceptance test, the test alone, and the recompute of the
// part under the vehicle. Emits nothing: the jobs turn its results and status into the routing signals.
//
//   RouteCompute::OfflineComputeProvider provider(mapAccess, id, reporter, trafficAvoids);
//   std::shared_ptr<Routing::IRoute> route = ...;   // uncomputed, from the requests
//   if (!provider.DirectRouteCompute(route))
//       Report(provider.GetStatus().GetLastError());
class OfflineComputeProvider
{
public:
    using Routes = std::vector<std::shared_ptr<Routing::IRoute>>;

    // The searches take their traffic avoids from trafficAvoids (the routing module's traffic on route), and the car's
    // run over overlays (the module's) when they can.
    OfflineComputeProvider(MapReaderServiceProvider& mapAccess, const std::shared_ptr<Routing::IRouteID>& id,
                           Routing::CComputeStatus::ProgressCallback reporter, TrafficAvoidSource trafficAvoids,
                           std::shared_ptr<Overlay::RouteOverlays> overlays = nullptr);

    // Asks the running computation to stop with csEUserCanceled (an earlier error stays); from any thread. The stop
    // also holds for every later computation: a cancel may come while one is starting.
    void StopCompute();
    const Routing::CComputeStatus& GetStatus() const { return m_status; }

    // Every part of the route with its junctions. False, with the reason in the status, when a part fails, the
    // computation is stopped, or the route lacks a waypoint.
    bool DirectRouteCompute(std::shared_ptr<Routing::IRoute>& route);
    bool DirectScoutCompute(std::shared_ptr<Routing::IRoute>& route, bool withDirections);
    // An alternative of the first of routes (the primary, then those accepted) of the kind type; null when it
    // cannot be computed or differs too little. Leaves the status stopped with success or csEAlternativeFailed.
    std::shared_ptr<Routing::IRoute> DirectAlternativeCompute(const Routes& routes,
                                                              Routing::ERouteAlternativeType type);
    bool EvaluateNewAlternative(const Routes& routes, const std::shared_ptr<Routing::IRoute>& candidate);
    // The trace's route from the vehicle's position in request: the recomputed current part, then the later parts
    // (those up to the next exact waypoint computed again). Null when the current part cannot be recomputed.
    std::shared_ptr<Routing::IRoute> DirectRecompute(const std::shared_ptr<Routing::CRouteTrace>& trace,
                                                     const Routing::CComputeRequest& request);
    bool ComputeParts(const std::shared_ptr<Routing::IRoute>& route, bool withDirections);

private:
    // A fresh status for a computation, stopped when a stop was asked for.
    void ResetStatus();
    bool DirectCompute(std::shared_ptr<Routing::IRoute>& route, bool withDirections, const char* kind);
    // The parts after the recomputed first one up to the next exact waypoint start where it now ends: computed
    // again, each in place of the old one. False when one of them cannot be.
    bool RecomputeFollowingParts(Routing::IRoute& result);

    Routing::CComputeStatus m_status;
    std::atomic<bool> m_bStopRequested{false};
    MapReaderServiceProvider& m_rMapAccess;
    const TrafficAvoidSource m_trafficAvoids;
    const std::shared_ptr<Overlay::RouteOverlays> m_pOverlays;
};
}  // namespace RouteCompute
