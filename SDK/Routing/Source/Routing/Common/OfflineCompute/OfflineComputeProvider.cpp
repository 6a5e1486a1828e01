/*
 * Computes a route part by part on the calling thread's own call and reports through one shared
 * status. Route and scout computes take the same path: reset the status, then for each part choose
 * an executor, search, and generate geometry and directions. An alternative is first created from
 * the front route and varied, then goes through that path and is compared with the routes already
 * there. A requested stop is kept in a flag beside the status, because the status is reset at the
 * start of each compute.
 */
#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"

#include "Routing/Source/Routing/Common/ComputeExecutors/ExecutorFactory.h"
#include "Routing/Source/Routing/Common/OfflineCompute/Internal/PartGeneration.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
namespace
{
using Routing::CComputeStatus;

// Writes the type into the settings of each part, as the parts are computed one by one from their
// own; it has to run before the compute.
void SetComputeType(Routing::IRoute& route, Routing::ERouteComputeType type)
{
    for (const auto& part : route.GetRawParts())
    {
        part->GetRCSettings().m_routingSettings.m_eRouteComputeType = type;
    }
}
}  // namespace

OfflineComputeProvider::OfflineComputeProvider(MapReaderServiceProvider& mapAccess,
                                               const std::shared_ptr<Routing::IRouteID>& id,
                                               Routing::CComputeStatus::ProgressCallback reporter,
                                               TrafficAvoidSource trafficAvoids,
                                               std::shared_ptr<Overlay::RouteOverlays> overlays)
    : m_status(id, std::move(reporter)), m_rMapAccess(mapAccess), m_trafficAvoids(std::move(trafficAvoids)),
      m_pOverlays(std::move(overlays))
{
}

void OfflineComputeProvider::StopCompute()
{
    // Set before the status is stopped, so that a ResetStatus coming between the two lines still
    // finds the request and cancels again.
    m_bStopRequested = true;
    m_status.StopCompute(CComputeStatus::csEUserCanceled);
}

// Clears what the last compute left in the status, then puts a requested stop back. Without the
// second step a cancel that arrives before the compute starts would be wiped out by the reset.
void OfflineComputeProvider::ResetStatus()
{
    m_status.Reset();
    if (m_bStopRequested)
        m_status.StopCompute(CComputeStatus::csEUserCanceled);
}

bool OfflineComputeProvider::DirectRouteCompute(std::shared_ptr<Routing::IRoute>& route)
{
    return DirectCompute(route, true, "route");
}

bool OfflineComputeProvider::DirectScoutCompute(std::shared_ptr<Routing::IRoute>& route, bool withDirections)
{
    return DirectCompute(route, withDirections, "scout");
}

// Runs one compute between a status reset and the closing Done and Idle, which are set on success
// and failure alike, so only the return value tells the two apart. A null route or one without
// valid selections skips the compute and gives false.
bool OfflineComputeProvider::DirectCompute(std::shared_ptr<Routing::IRoute>& route, bool withDirections,
                                           const char* kind)
{
    MORVA_LOG(Trace) << "Direct " << kind << " compute started.";
    ResetStatus();
    bool computed = false;
    if (route && route->ValidSelections())
    {
        route->Computed(false);
        m_status.SetComputedRouteID(static_cast<int32_t>(route->GetId()));
        m_status.SetState(CComputeStatus::Computing);
        computed = ComputeParts(route, withDirections);
        MORVA_LOG(Trace) << "Direct " << kind << " compute status: " << (computed ? "SUCCESS" : "FAILURE");
    }
    m_status.SetPhase(CComputeStatus::Done);
    m_status.SetState(CComputeStatus::Idle);
    return computed;
}

// Computes the parts in route order and gives up at the first that fails; the parts before it keep
// their results. A route without parts counts as computed.
bool OfflineComputeProvider::ComputeParts(const std::shared_ptr<Routing::IRoute>& route, bool withDirections)
{
    const size_t count = route->PartCount();
    for (size_t i = 0; i < count; ++i)
    {
        std::shared_ptr<Routing::CTrackWPPartInterface> part = route->At(i);
        if (i == 0)
        {
            part->MarkFirstPart();
        }
        else
        {
            // Taken from the route as computed so far, which is why the parts cannot be computed
            // out of order.
            part->SetPreviousPartLastJunctionPosition(route->GetLastJunction());
        }
        part->ResetAllComputedInfo();
        // Chosen anew for each part by the vehicle of its first request, so a route may walk one
        // part and drive the next.
        const IComputeExecutor::Ptr executor =
            ExecutorFactory::GetExecutor(part->GetFromRequest().GetRoutePartType(), m_trafficAvoids, m_pOverlays);
        if (!executor)
        {
            // Offline routes know only cars and walkers: the request list cannot be computed here.
            m_status.SetError(CComputeStatus::csEOutOfMap);
            return false;
        }
        if (!executor->ExecuteCompute(m_rMapAccess, m_status, part->GetFromWaypoint(), part->GetToWaypoint(), part))
        {
            return false;
        }
        // With three parts, i = 2 gives 2 + 1 == 3 and only that part is marked last.
        // keepJunctions stays false, since the junctions are generated from scratch here.
        GeneratePart(*executor, m_rMapAccess, m_status, *part,
                     {.partIndex = i, .directions = withDirections, .lastPart = i + 1 == count});
        // A generation that could not complete (a map gone since the search) leaves the part invalid.
        if (m_status.IsComputeStoped() || !part->IsValid())
        {
            return false;
        }
    }
    return true;
}

// Gives the alternative only when it was both computed and accepted; an empty list, a failed
// creation, a failed compute or a rejection gives null. The front route is the one the alternative
// is made from, while the comparison is with the whole list.
std::shared_ptr<Routing::IRoute> OfflineComputeProvider::DirectAlternativeCompute(const Routes& routes,
                                                                                  Routing::ERouteAlternativeType type)
{
    MORVA_LOG(Trace) << "Direct alternative compute started.";
    if (routes.empty())
    {
        MORVA_LOG(Error) << "Calling alternative compute with wrong parameters";
        return nullptr;
    }
    std::shared_ptr<Routing::IRoute> alternative = PathUtils::CreateAlternative(routes.front());
    if (!alternative)
    {
        MORVA_LOG(Warn) << "Could not create alternative route.";
        return nullptr;
    }
    switch (type)
    {
    case Routing::ERouteAlternativeType::Shortest:
        SetComputeType(*alternative, Routing::Shortest);
        break;
    case Routing::ERouteAlternativeType::Fastest:
        SetComputeType(*alternative, Routing::Fastest);
        break;
    case Routing::ERouteAlternativeType::Economic:
        SetComputeType(*alternative, Routing::Economic);
        break;
    case Routing::ERouteAlternativeType::Avoid:
        // The number of routes already present is passed as n, so it grows with each one accepted:
        // 1 with a single route, 2 once an alternative has joined it.
        alternative->AvoidNthLongestRoads(routes.front(), static_cast<int>(routes.size()));
        break;
    // An unknown type is only logged; the alternative is still computed, with the settings it was
    // created with.
    default:
        MORVA_LOG(Error) << "Requesting unknown alternative type";
        break;
    }
    // The evaluation runs only after a successful compute, so a failed one keeps the error its own
    // steps left in the status.
    if (DirectRouteCompute(alternative) && EvaluateNewAlternative(routes, alternative))
    {
        MORVA_LOG(Trace) << "Route alternative result: SUCCESS";
        return alternative;
    }
    MORVA_LOG(Trace) << "Route alternative result: REJECTED";
    alternative->Clear();
    return nullptr;
}

bool OfflineComputeProvider::EvaluateNewAlternative(const Routes& routes,
                                                    const std::shared_ptr<Routing::IRoute>& candidate)
{
    if (routes.empty())
    {
        MORVA_LOG(Error) << "Calling alternative compute with wrong parameters";
        return false;
    }
    const bool accepted = PathUtils::IsInterestingAlternative(routes, candidate);
    // StopCompute records the verdict here, success included. In an alternative compute this comes
    // after Done and Idle, so the listener can tell a rejected alternative from a failed compute
    // by the error code.
    m_status.StopCompute(accepted ? CComputeStatus::csESuccess : CComputeStatus::csEAlternativeFailed);
    return accepted;
}
}  // namespace RouteCompute
