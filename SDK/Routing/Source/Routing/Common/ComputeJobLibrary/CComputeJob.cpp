/*
 * Computes the primary route of a request and, for a route with a single part, queues the
 * alternatives the settings ask for. The constructor prepares the route and the permitted
 * alternative types; ExecuteJob then checks the route, computes it, launches the alternatives and
 * signals the end last. Failures are emitted as RouteComputeError with a status and end the job
 * without alternatives.
 */
#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJob.h"

#include "Routing/Source/Routing/Common/ComputeJobLibrary/CComputeJobDispatcher.h"
#include "Routing/Source/Routing/Common/ComputeJobLibrary/EmitOnDispatcher.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
CComputeJob::CComputeJob(CComputeJobDispatcher& dispatcher, const std::vector<Routing::CComputeRequest>& requests,
                         const Routing::CRoutingSettings& settings, Id id)
    : CComputeJobBase(dispatcher, std::move(id), Routing::Compute),
      m_bComputeAlternatives(settings.m_bComputeAlternatives),
      m_settings(settings)
{
    // Via points: no alternative that avoids parts of the route.
    if (requests.size() >= 3)
        m_settings.m_setAlternativeChoices.erase(Routing::ERouteAlternativeType::Avoid);
    // Invalid requests leave the route null, which ExecuteJob reports as csEOutOfMap. The route
    // gets the caller's settings, not the copy from which Avoid may have been erased.
    if (Routing::IRoute::CheckComputeRequestValidity(requests))
        m_pRoute = std::make_shared<CRoute>(MapAccess(), Routing::Offline, requests, settings, false);
}

void CComputeJob::ExecuteJob()
{
    SignalJobStart();
    // A route that could not be made for every leg has no parts, which would compute as an empty success.
    if (!m_pRoute || m_pRoute->GetBuildError() != CRoute::EBuildError::None)
    {
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(),
                         Routing::CComputeStatus::csEOutOfMap);
        return;
    }
    std::shared_ptr<Routing::IRoute> route = m_pRoute;
    if (!Provider().DirectRouteCompute(route))
    {
        EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(), FailureResult());
        return;
    }
    // Must precede the launch: the regular alternative job copies this id from the route.
    route->SetParentProcessID(RouteId());
    // A start, one via point and a target give two legs, so such a route gets no alternatives at
    // all.
    if (m_bComputeAlternatives && route->PartCount() == 1)
        _LaunchAlternatives(route);
    SignalJobEnd(route);
}

// Expects a route with at least one part, as the compute type is read from the first; the caller
// has checked for exactly one.
void CComputeJob::_LaunchAlternatives(const std::shared_ptr<Routing::IRoute>& route)
{
    // Each is counted before PrimaryComputeFinished is queued, so the computation cannot look complete early.
    if (_ShouldBuildAlternative(Routing::ERouteAlternativeType::Avoid))
    {
        // Registers only the first avoid alternative; the job itself registers the second once the
        // first has succeeded.
        _RegisterAlternative(Routing::ERouteAlternativeType::Avoid);
        Dispatcher().ComputeAvoidAlternativeToRoute(RouteId(), route);
    }
    const auto computeType = route->At(0)->GetRCSettings().m_routingSettings.m_eRouteComputeType;
    for (const auto type : {Routing::ERouteAlternativeType::Economic, Routing::ERouteAlternativeType::Fastest,
                            Routing::ERouteAlternativeType::Shortest})
    {
        // Skips the type the route was itself computed with. The two enums are compared as
        // integers, so their matching enumerators must keep equal values: a fastest route gets at
        // most Economic and Shortest.
        if (!_ShouldBuildAlternative(type) || static_cast<int>(computeType) == static_cast<int>(type))
            continue;
        _RegisterAlternative(type);
        Dispatcher().ComputeAlternativeToRoute(RouteId(), type, route);
    }
}

void CComputeJob::_RegisterAlternative(Routing::ERouteAlternativeType type)
{
    EmitOnDispatcher(Dispatcher().Engine(), Signals().AlternativeRegister, RouteId(), type);
}

bool CComputeJob::_ShouldBuildAlternative(Routing::ERouteAlternativeType type) const
{
    // Reads the job's own copy of the settings, where Avoid is gone for three or more requests.
    return m_settings.m_setAlternativeChoices.count(type) != 0;
}

void CComputeJob::SignalException()
{
    MORVA_LOG(Error) << "Compute ended with exception";
    EmitOnDispatcher(Dispatcher().Engine(), Signals().RouteComputeError, RouteId(),
                     Routing::CComputeStatus::csEGeneral);
}
}  // namespace RouteCompute
