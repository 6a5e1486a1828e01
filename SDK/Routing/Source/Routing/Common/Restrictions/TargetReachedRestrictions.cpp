/*
 * Applies the target test to each expanded entry and keeps the search's result, candidate and two
 * countdowns up to date. ShouldContinue sorts the waypoint's answer, TakeArrival books a full
 * arrival, and the countdowns then decide whether the search goes on.
 */
#include "Routing/Source/Routing/Common/Restrictions/TargetReachedRestrictions.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

namespace RouteCompute
{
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
            // Where such an arrival does not count, it only becomes the candidate, and the search
            // goes on as if nothing was found. The latest one wins until an arrival on the target
            // side was seen; after that it no longer replaces the candidate.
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
    // Expansions count down only once something was found, and the test for zero keeps the counter
    // from wrapping on a further call. With a limit of 1 the call that finds the arrival ends the
    // search; with 25,000 it leaves 24,999.
    if (context.m_bFound && (m_nIterationsLeft == 0 || --m_nIterationsLeft == 0))
        return false;
    return m_nReachesLeft != 0;
}

void TargetReachRule::TakeArrival(RestrictionContext& context)
{
    // An arrival's cost is its whole path's: the search's stretch into the target included. Equal costs keep the
    // earlier result.
    if (context.m_pResult == nullptr || context.m_pResult->GetNodeCost() > context.m_pCurrent->GetNodeCost())
        context.m_pResult = context.m_pCurrent;
    // Dearer arrivals count as well: costs of 50, 40 and 45 leave 40 as the result and use up
    // three reaches.
    context.m_bFound = true;
    if (m_nReachesLeft != 0)
        --m_nReachesLeft;
}
}  // namespace RouteCompute
