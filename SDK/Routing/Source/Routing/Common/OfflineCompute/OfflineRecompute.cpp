/*
 * Builds a new route for a vehicle under way. The part it is on is copied uncomputed, computed
 * again by the executor for its vehicle, given its geometry, and made the head of a new route. The
 * later parts up to the next exact waypoint are then computed again inside that route. Both steps
 * share m_status, and a failure in either gives up the whole result, so a caller gets a complete
 * route or null.
 */
#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"

#include "Routing/Source/Routing/Common/ComputeExecutors/ExecutorFactory.h"
#include "Routing/Source/Routing/Common/OfflineCompute/Internal/PartGeneration.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/PathBrowse/RouteHeadedByPart.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/Route/PathUtils.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Root/Source/Log/Log.h"

namespace RouteCompute
{
namespace
{
using Routing::CComputeStatus;
using PartPtr = std::shared_ptr<Routing::CTrackWPPartInterface>;

// With all 64 bits set the traced index names no part, and DirectRecompute then takes part 0.
constexpr uint64_t kNoPartIndex = ~uint64_t(0);
}  // namespace

std::shared_ptr<Routing::IRoute>
OfflineComputeProvider::DirectRecompute(const std::shared_ptr<Routing::CRouteTrace>& trace,
                                        const Routing::CComputeRequest& request)
{
    MORVA_LOG(Trace) << "Direct recompute started.";
    ResetStatus();
    m_status.SetState(CComputeStatus::Recomputing);
    // Every return below goes through finish, so a failed recompute also ends with the phase Done
    // and the state Idle.
    const auto finish = [this](std::shared_ptr<Routing::IRoute> route)
    {
        m_status.SetPhase(CComputeStatus::Done);
        m_status.SetState(CComputeStatus::Idle);
        return route;
    };
    const PartPtr current = trace ? trace->GetAssociatedWPPartPtr() : nullptr;
    PartPtr copy = current ? PartPtr(PathUtils::UncomputedPathCopy(*current)) : nullptr;
    const IComputeExecutor::Ptr executor =
        copy ? ExecutorFactory::GetExecutor(copy->GetFromRequest().GetRoutePartType(), m_trafficAvoids, m_pOverlays)
             : nullptr;
    if (!executor)
    {
        // No route under the vehicle, or one of a vehicle offline routes do not know.
        m_status.SetError(current ? CComputeStatus::csEOutOfMap : CComputeStatus::csEGeneral);
        return finish(nullptr);
    }
    // An executor implies a copy, a copy a current part, and that part a trace, so trace needs no
    // null check from here on.
    const uint64_t traced = trace->GetCurrentWPPartIndex();
    const size_t currentIndex = traced == kNoPartIndex ? 0 : static_cast<size_t>(traced);
    const size_t partCount = trace->GetWPPartsCount();
    // Counted before the executor runs, so that the settings it gets with the copy already include
    // this recompute.
    ++copy->GetRCSettings().m_nRecomputeCounter;
    if (!executor->ExecuteRecompute(m_rMapAccess, m_status, current, copy, request))
    {
        MORVA_LOG(Trace) << "Direct recompute status: FAILED";
        current->UpdateLastModifyTime();
        return finish(nullptr);
    }
    MORVA_LOG(Trace) << "Direct recompute status: SUCCESS";
    // Whether this is the last part is judged by the trace's parts: at index 2 of 3, 2 + 1 == 3
    // holds.
    GeneratePart(*executor, m_rMapAccess, m_status, *copy,
                 {.partIndex = currentIndex,
                  .directions = true,
                  .keepJunctions = true,
                  .lastPart = currentIndex + 1 == partCount});
    if (!copy->IsValid())
    {
        return finish(nullptr);
    }
    const std::shared_ptr<Routing::IRoute> result = PathUtils::CreateNewRouteHeadedByPart(trace, copy);

    // The new head alone is not enough: null is returned as well when a later part fails.
    if (!RecomputeFollowingParts(*result))
    {
        return finish(nullptr);
    }
    result->SetRecomputeType(m_status.GetRecomputeType());
    return finish(result);
}

bool OfflineComputeProvider::RecomputeFollowingParts(Routing::IRoute& result)
{
    // Part 0 is the recomputed head, so the loop starts at 1. With four parts and an exact
    // waypoint at the start of part 2, only part 1 is computed again; parts 2 and 3 stay as they
    // are.
    for (size_t i = 1; i < result.PartCount() && !result.At(i)->GetFromWaypoint()->IsExact(); ++i)
    {
        PartPtr following = PartPtr(PathUtils::UncomputedPathCopy(*result.At(i)));
        const IComputeExecutor::Ptr followingExecutor =
            following ? ExecutorFactory::GetExecutor(following->GetFromRequest().GetRoutePartType(), m_trafficAvoids,
                                                     m_pOverlays)
                      : nullptr;
        if (!followingExecutor ||
            !followingExecutor->ExecuteCompute(m_rMapAccess, m_status, following->GetFromWaypoint(),
                                               following->GetToWaypoint(), following))
        {
            // A route with a part that could not be computed is no route to follow.
            MORVA_LOG(Trace) << "Direct recompute status: FAILED";
            m_status.SetError(followingExecutor ? CComputeStatus::csEGeneral : CComputeStatus::csEOutOfMap);
            return false;
        }
        GeneratePart(*followingExecutor, m_rMapAccess, m_status, *following,
                     {.partIndex = i, .directions = true, .lastPart = i + 1 == result.PartCount()});
        if (!following->IsValid())
        {
            return false;
        }
        // One part goes out and one comes in at the same index, so i and the part count still hold
        // for the next round.
        result.Erase(i, i + 1);
        result.Insert(i, following);
    }
    return true;
}
}  // namespace RouteCompute
