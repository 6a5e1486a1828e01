/*
 * Connects the public routing operations to the compute job dispatcher and to the traffic on the
 * route. Offline computations, recomputes, scouts and cancels are passed straight to the
 * dispatcher, which reports through the signals of this object. For an online computation the
 * caller brings the outcome, and the Finish methods check the routes and turn them into the
 * matching signals, queued on the dispatcher's engine. The traffic avoids set by the user are kept
 * in m_trafficOnRoute, from which the dispatcher fetches them through a callback.
 */
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "Routing/Source/RoutingImpl/OfflineCheck.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Traffic/OnRoute/CTrafficOnRoute.h"
#include "Routing/Source/Routing/Truck/CCountriesInfoRepository.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

namespace Routing
{
namespace
{
using RouteCompute::EmitOnDispatcher;
using RouteCompute::ComputeTrafficEvents::CTrafficOnRoute;

// Routes from an online service may be null as well as invalid, so both are tested before a route
// is published.
bool IsValidRoute(const IRoutingSignals::Route& route)
{
    return route && route->Valid();
}
}  // namespace

// Members are built in the order of their declaration. The avoid callback reaches m_trafficOnRoute
// through this, so that member must stay declared before m_dispatcher: it then exists first and is
// destroyed last. The traffic lambda keeps a reference to the traffic module and asks for the
// entries of the whole world at each call.
CSDKRouting::CSDKRouting(const RouteCompute::RoutingMaps& maps, Traffic::ISDKTraffic& traffic,
                         Library::IExecutor& executor, Library::CDispatcher& engine,
                         RouteCompute::CComputeJobDispatcher::TickSource ticks)
    : m_maps(maps), m_trafficOnRoute([&traffic] { return traffic.GetEntries(Library::LONGRECT::World); },
                                     ReadAdjacencyFrom(maps.facade), executor),
      m_dispatcher(
          *this, engine, maps,
          [this](const CRouteComputeSettings& settings) { return m_trafficOnRoute.GetAvoids(settings); },
          std::move(ticks))
{
}

void CSDKRouting::Initialize(std::shared_ptr<Library::ISynchronizationContext> context)
{
    // The results of these two calls are dropped; they are made to have the defaults loaded before
    // the dispatcher is started.
    CRoutingSettings::GetDefaultSettings();
    RouteCompute::Truck::CCountriesInfoRepository::GetDefaultInfo();
    m_dispatcher.Initialize(std::move(context));
}

void CSDKRouting::Deinitialize()
{
    m_dispatcher.Deinitialize();
}

IRoutingSignals::Id CSDKRouting::NewComputeId(const Id& parent)
{
    return m_dispatcher.NewComputeId(parent);
}

void CSDKRouting::Compute(const Id& id, const std::vector<CComputeRequest>& requests, const CRoutingSettings& settings)
{
    m_dispatcher.ComputeOffline(id, requests, settings);
}

void CSDKRouting::ComputeAlternativeToRoute(const Id& id, ERouteAlternativeType type, const Route& route)
{
    m_dispatcher.ComputeAlternativeToRoute(id, type, route);
}

void CSDKRouting::ComputeAvoidAlternativeToRoute(const Id& id, const Route& route)
{
    m_dispatcher.ComputeAvoidAlternativeToRoute(id, route);
}

void CSDKRouting::StartRemoteCompute(const Id& id, const CRoutingSettings& settings)
{
    m_dispatcher.ComputeRemote(id, settings, /*alternative=*/false);
}

// The order of the signals is the contract here. Three valid routes give AlternativeRegister
// twice, PrimaryComputeFinished for the first route, then AlternativeComputeStarted and
// AlternativeComputeFinished for the second and again for the third. On a failed result the routes
// are not looked at and the result itself is passed on as the error.
void CSDKRouting::FinishRemoteCompute(const Id& id, Result result, const Routes& routes)
{
    if (result != CComputeStatus::csESuccess)
    {
        EmitOnDispatcher(m_dispatcher.Engine(), RouteComputeError, id, result);
        return;
    }
    // The primary route is checked before any signal is emitted, so a bad first route gives one
    // error and nothing else, even if later routes are valid.
    if (routes.empty() || !IsValidRoute(routes.front()))
    {
        EmitOnDispatcher(m_dispatcher.Engine(), RouteComputeError, id, CComputeStatus::csEGeneral);
        return;
    }
    // Every alternative is counted before the primary route can end the computation.
    for (size_t i = 1; i < routes.size(); ++i)
        EmitOnDispatcher(m_dispatcher.Engine(), AlternativeRegister, id, ERouteAlternativeType::Avoid);
    EmitOnDispatcher(m_dispatcher.Engine(), PrimaryComputeFinished, id, routes.front());
    for (size_t i = 1; i < routes.size(); ++i)
    {
        EmitOnDispatcher(m_dispatcher.Engine(), AlternativeComputeStarted, id);
        // The primary route has been published by now; an invalid alternative gets the error in
        // place of its finished signal and ends the loop.
        if (!IsValidRoute(routes[i]))
        {
            EmitOnDispatcher(m_dispatcher.Engine(), RouteComputeError, id, CComputeStatus::csEGeneral);
            return;
        }
        EmitOnDispatcher(m_dispatcher.Engine(), AlternativeComputeFinished, id, routes[i]);
    }
}

IRoutingSignals::Id CSDKRouting::StartRemoteRecompute(const Id& parent)
{
    return m_dispatcher.RecomputeRemote(parent);
}

// Emits RecomputeFinished at most once: for a null route followed by valid routes A and B, it is
// emitted for A, and B is not looked at.
void CSDKRouting::FinishRemoteRecompute(const Id& id, Result, const Routes& routes)
{
    if (routes.empty())
    {
        EmitOnDispatcher(m_dispatcher.Engine(), RecomputeError, id, CComputeStatus::csEGeneral);
        return;
    }
    for (const Route& route : routes)
    {
        if (IsValidRoute(route))
        {
            EmitOnDispatcher(m_dispatcher.Engine(), RecomputeFinished, id, route);
            return;
        }
    }
    EmitOnDispatcher(m_dispatcher.Engine(), RouteComputeError, id, CComputeStatus::csEGeneral);
}

void CSDKRouting::FailedCompute(const Id& id, Result result)
{
    EmitOnDispatcher(m_dispatcher.Engine(), RouteComputeError, id, result);
}

void CSDKRouting::CancelCompute()
{
    m_dispatcher.CancelAll();
}

void CSDKRouting::CancelCompute(ERouteComputeJobType type)
{
    m_dispatcher.CancelAll(type);
}

void CSDKRouting::CancelCompute(const Id& id)
{
    m_dispatcher.Cancel(id);
}

IRoutingSignals::Id CSDKRouting::OnOutOfRoute(const Trace& trace, const CComputeRequest& request)
{
    return m_dispatcher.OnOutOfRoute(trace, request);
}

IRoutingSignals::Id CSDKRouting::RecomputeFrom(const Trace& trace, const CComputeRequest& request)
{
    return m_dispatcher.RecomputeFrom(trace, request);
}

void CSDKRouting::RunScoutCompute(const Id& id, const Trace& trace, const CComputeRequest& request,
                                  const CRoutingSettings& settings)
{
    m_dispatcher.RunScoutCompute(id, trace, request, settings);
}

void CSDKRouting::RunScoutPath(const Id& id, const CComputeRequest& from, const CComputeRequest& to,
                               const CRoutingSettings& settings)
{
    m_dispatcher.RunScoutPath(id, from, to, settings);
}

void CSDKRouting::SetPosition(const Library::LONGPOSITION& position)
{
    m_trafficOnRoute.SetPosition(position);
}

Library::CFuture<IRoutingSignals::Route> CSDKRouting::UpdateTrafficDataOnRoute(const Route& route)
{
    return m_trafficOnRoute.SetOnRouteFlag(route);
}

// Needs only the trace, as the calculation is a static function of CTrafficOnRoute; no trace
// counts as no delay. The distance already covered is passed along so that the delay starts at the
// current position.
double CSDKRouting::GetDelayOnRoute(const Trace& trace)
{
    if (!trace)
        return 0.0;
    return CTrafficOnRoute::GetDelayOnRoute(trace->GetRoute(), trace->GetDistanceFromRouteStart());
}

void CSDKRouting::ResetAllTrafficAvoids()
{
    m_trafficOnRoute.SetUserAvoidAll(false);
}

// The choice is stored in m_trafficOnRoute and reaches a computation when the dispatcher asks for
// its avoids through the callback given in the constructor.
void CSDKRouting::AvoidTrafficOnRoute(unsigned int eventId)
{
    m_trafficOnRoute.SetUserAvoid(eventId);
}

Library::CFuture<bool> CSDKRouting::CanCalculateOffline(const std::vector<CComputeRequest>& requests)
{
    // The namespace must be written out, since the member of the same name would hide the free
    // function. The reader lambda is used only during this call and is not kept by the returned
    // future.
    return Routing::CanCalculateOffline([this]() -> MapReader::ISDKMapReader& { return m_maps.facade; }, requests);
}
}  // namespace Routing
