#pragma once

#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Traffic/OnRoute/CTrafficOnRoute.h"

namespace Traffic
{
class ISDKTraffic;
}  // namespace Traffic

namespace Routing
{
// The routing module: its signals, the compute job dispatcher that does the work and the traffic on its routes.
// The engine context makes it over the maps and the traffic module, which outlive it.
class CSDKRouting final : public ISDKRouting
{
public:
    // The traffic on a route is read on the executor and the signals are emitted on the engine dispatcher, both of
    // which must outlive the module; ticks: run-time milliseconds for the recompute rule, CLowTime's when empty.
    CSDKRouting(const RouteCompute::RoutingMaps& maps, Traffic::ISDKTraffic& traffic, Library::IExecutor& executor,
                Library::CDispatcher& engine, RouteCompute::CComputeJobDispatcher::TickSource ticks = nullptr);
    CSDKRouting(const CSDKRouting&) = delete;
    CSDKRouting& operator=(const CSDKRouting&) = delete;

    void Initialize(std::shared_ptr<Library::ISynchronizationContext> context) override;
    void Deinitialize() override;

    Id NewComputeId(const Id& parent) override;
    void Compute(const Id& id, const std::vector<CComputeRequest>& requests, const CRoutingSettings& settings) override;
    void ComputeAlternativeToRoute(const Id& id, ERouteAlternativeType type, const Route& route) override;
    void ComputeAvoidAlternativeToRoute(const Id& id, const Route& route) override;

    void StartRemoteCompute(const Id& id, const CRoutingSettings& settings) override;
    void FinishRemoteCompute(const Id& id, Result result, const Routes& routes) override;
    Id StartRemoteRecompute(const Id& parent) override;
    void FinishRemoteRecompute(const Id& id, Result result, const Routes& routes) override;
    void FailedCompute(const Id& id, Result result) override;

    void CancelCompute() override;
    void CancelCompute(ERouteComputeJobType type) override;
    void CancelCompute(const Id& id) override;

    Id OnOutOfRoute(const Trace& trace, const CComputeRequest& request) override;
    Id RecomputeFrom(const Trace& trace, const CComputeRequest& request) override;
    void SetPosition(const Library::LONGPOSITION& position) override;
    void RunScoutCompute(const Id& id, const Trace& trace, const CComputeRequest& request,
                         const CRoutingSettings& settings) override;
    void RunScoutPath(const Id& id, const CComputeRequest& from, const CComputeRequest& to,
                      const CRoutingSettings& settings) override;
    Library::CFuture<Route> UpdateTrafficDataOnRoute(const Route& route) override;
    double GetDelayOnRoute(const Trace& trace) override;
    void ResetAllTrafficAvoids() override;
    void AvoidTrafficOnRoute(unsigned int eventId) override;

    Library::CFuture<bool> CanCalculateOffline(const std::vector<CComputeRequest>& requests) override;

private:
    const RouteCompute::RoutingMaps m_maps;
    RouteCompute::ComputeTrafficEvents::CTrafficOnRoute m_trafficOnRoute;
    RouteCompute::CComputeJobDispatcher m_dispatcher;
};
}  // namespace Routing
