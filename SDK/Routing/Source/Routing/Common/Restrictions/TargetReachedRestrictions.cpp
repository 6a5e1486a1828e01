#include "Routing/Source/Routing/Common/Restrictions/TargetReachedRestrictions.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include <algorithm>
#include <vector>

namespace RouteCompute
{
namespace
{
// The cost of the approach to an arrival: the path's cost to the end of the target road where it arrived; for an
// arrival along the target road itself, on which the destination lies, what the path cost before that road (0 for
// a seed). Taking the cost before the last road for every arrival would prefer a long last road from near the
// start over a short way to the other end.
double ApproachCost(const PriorityFrontEntry& arrival, const Track::CWaypoint& target)
{
    std::vector<Track::MapPosition> ends;
    target.TargetPoints(ends);
    const uint32_t road = arrival.GetCurrentElement().GetEndRoad();
    const bool alongTargetRoad =
        std::any_of(ends.begin(), ends.end(), [road](const Track::MapPosition& end) { return end.road == road; });
    if (!alongTargetRoad)
        return arrival.GetNodeCost();
    const PriorityFrontEntry* predecessor = arrival.GetPredecessor();
    return predecessor != nullptr ? predecessor->GetNodeCost() : 0.0;
}
}  // namespace

TargetReachRule::TargetReachRule(uint32_t reachLimit, uint32_t iterationLimit, bool prohibitedCountsAsReached,
                                 MapReaderServiceProvider& provider, Track::CWaypoint* target,
                                 const Routing::CRoutingSettings& settings)
    : m_nReachesLeft(reachLimit), m_nIterationsLeft(iterationLimit),
      m_bProhibitedCountsAsReached(prohibitedCountsAsReached), m_rSettings(settings), m_pTarget(target),
      m_rProvider(provider)
{
}

bool TargetReachRule::ShouldContinue(RestrictionContext& context)
{
    // An empty front hands out no entry; the waypoint would call a missing entry arrived.
    if (context.m_pCurrent != nullptr)
    {
        switch (m_pTarget->Reached(m_rProvider, context.m_pCurrent, m_rSettings))
        {
        case Track::CWaypoint::Arrived:
            TakeArrival(context);
            break;
        case Track::CWaypoint::ArrivedThroughProhibitedManoeuvre:
            if (m_bProhibitedCountsAsReached)
                TakeArrival(context);
            else if (!m_bStrongCandidateSeen)
                context.m_pCandidate = context.m_pCurrent;
            break;
        case Track::CWaypoint::ArrivedOnTargetSide:
            m_bStrongCandidateSeen = true;
            context.m_pCandidate = context.m_pCurrent;
            break;
        case Track::CWaypoint::NotArrived:
            break;
        }
    }
    if (context.m_bFound && (m_nIterationsLeft == 0 || --m_nIterationsLeft == 0))
        return false;
    return m_nReachesLeft != 0;
}

void TargetReachRule::TakeArrival(RestrictionContext& context)
{
    // Equal approaches keep the earlier result.
    if (context.m_pResult == nullptr ||
        ApproachCost(*context.m_pResult, *m_pTarget) > ApproachCost(*context.m_pCurrent, *m_pTarget))
        context.m_pResult = context.m_pCurrent;
    context.m_bFound = true;
    if (m_nReachesLeft != 0)
        --m_nReachesLeft;
}
}  // namespace RouteCompute
