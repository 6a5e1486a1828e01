#pragma once

// The routing module: the process-wide entry of route computation. It hands computations to the route compute
// pool, publishes the outcome of computations run by an online service through the same signals, forwards the
// traffic-on-route queries and tells whether waypoints can be computed offline. Every signal of IRoutingSignals is
// emitted on the engine dispatcher thread; every operation only queues work and returns.
//
//   Routing::ISDKRouting* routing = Routing::ISDKRouting::SharedInstance();
//   routing->Initialize(nullptr);                        // start-up: its own "Route compute thread pool"
//   routing->PrimaryComputeFinished.connect(&listener, &CListener::OnRoute);
//   auto id = routing->NewComputeId(nullptr);
//   routing->Compute(id, requests, settings);             // PrimaryComputeStarted ... PrimaryComputeFinished
//   routing->StartRemoteCompute(other, settings);         // or an online computation's outcome
//   routing->FinishRemoteCompute(other, Routing::CComputeStatus::csESuccess, routes);

#include "Routing/Source/Routing/Common/ComputeJobLibrary/ComputeJobTypes.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"

#include <memory>
#include <vector>

namespace Library
{
class ISynchronizationContext;
}  // namespace Library

namespace Routing
{
class CComputeRequest;
class CRoutingSettings;

class ISDKRouting : public IRoutingSignals
{
public:
    using Routes = std::vector<std::shared_ptr<IRoute>>;

    ~ISDKRouting() override = default;

    // The running engine context's module (Context::CEngineContext); throws std::logic_error while none runs.
    static ISDKRouting* SharedInstance();

    // Loads the default routing settings and truck rules; an empty context makes the module its own pool.
    virtual void Initialize(std::shared_ptr<Library::ISynchronizationContext> context) = 0;
    virtual void Deinitialize() = 0;

    // A new id under parent (or its own process), registered as a primary computation.
    virtual Id NewComputeId(const Id& parent) = 0;
    // A primary computation offline: a running scout is cancelled, then the job runs on the route compute pool.
    virtual void Compute(const Id& id, const std::vector<CComputeRequest>& requests,
                         const CRoutingSettings& settings) = 0;
    virtual void ComputeAlternativeToRoute(const Id& id, ERouteAlternativeType type, const Route& route) = 0;
    virtual void ComputeAvoidAlternativeToRoute(const Id& id, const Route& route) = 0;

    // An online primary computation starts: a running scout is cancelled, then PrimaryComputeStarted.
    virtual void StartRemoteCompute(const Id& id, const CRoutingSettings& settings) = 0;
    // Its outcome: an error, or the first route as the primary and the others as alternatives.
    virtual void FinishRemoteCompute(const Id& id, Result result, const Routes& routes) = 0;
    // An online recomputation starts under parent: a new id (not registered) and RecomputeStarted.
    virtual Id StartRemoteRecompute(const Id& parent) = 0;
    // Its outcome: the first valid route, decided by the routes alone.
    virtual void FinishRemoteRecompute(const Id& id, Result result, const Routes& routes) = 0;
    virtual void FailedCompute(const Id& id, Result result) = 0;

    // Every running job stops.
    virtual void CancelCompute() = 0;
    virtual void CancelCompute(ERouteComputeJobType type) = 0;
    virtual void CancelCompute(const Id& id) = 0;

    // A recompute from request after the vehicle left the traced route; an empty id when none was started (the
    // route part changed 2500 ms ago or less, or a waypoint has no road).
    virtual Id OnOutOfRoute(const Trace& trace, const CComputeRequest& request) = 0;
    virtual Id RecomputeFrom(const Trace& trace, const CComputeRequest& request) = 0;
    virtual void SetPosition(const Library::LONGPOSITION& position) = 0;
    // A faster-route scout from request to the end of the traced part; nothing while a scout runs.
    virtual void RunScoutCompute(const Id& id, const Trace& trace, const CComputeRequest& request,
                                 const CRoutingSettings& settings) = 0;
    // A scout path between two points; nothing while a scout runs.
    virtual void RunScoutPath(const Id& id, const CComputeRequest& from, const CComputeRequest& to,
                              const CRoutingSettings& settings) = 0;
    virtual Library::CFuture<Route> UpdateTrafficDataOnRoute(const Route& route) = 0;
    // Seconds of traffic delay from the trace position to the route end.
    virtual double GetDelayOnRoute(const Trace& trace) = 0;
    virtual void ResetAllTrafficAvoids() = 0;
    virtual void AvoidTrafficOnRoute(unsigned int eventId) = 0;

    // Whether every leg of the requests lies on connected offline maps; completes on the thread that answers last.
    virtual Library::CFuture<bool> CanCalculateOffline(const std::vector<CComputeRequest>& requests) = 0;
};
}  // namespace Routing
