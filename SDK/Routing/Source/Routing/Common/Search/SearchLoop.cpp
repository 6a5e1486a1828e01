// The best-first loop: take the best entry, expand it through the filter manager, price each follower through the
// cost manager, and let the restriction manager decide whether to go on.

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Search/Internal/CutOffEnd.h"
#include "Routing/Source/Routing/Common/Search/Internal/EndStretches.h"
#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Geometry.h"
#include "PAL/System/CLowTime.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace RouteCompute
{
namespace
{
using EntryOptions = std::array<PriorityFrontFactory::EPriorityFrontEntryOptions, 2>;

// The options of the follower's entry, written into options: no list made per road.
std::span<const PriorityFrontFactory::EPriorityFrontEntryOptions> OptionsOf(const ElementCostContext& follower,
                                                                            EntryOptions& options)
{
    size_t count = 0;
    if (!follower.m_bPositiveDirection && !follower.m_bNegativeDirection)
        options[count++] = PriorityFrontFactory::Closed;
    if (follower.m_bMeetsBackwardSearch)
        options[count++] = PriorityFrontFactory::ConnectedToBackCompute;
    return {options.data(), count};
}

// The follower's level mark counts down towards 0 as the search moves on.
uint8_t LowerGraphLevelFlag(uint8_t level)
{
    return level <= 1 ? 0 : static_cast<uint8_t>(level - 1);
}

// A car search takes roads closed both ways towards a target on one, which no turn of the overlay knows: a route may
// lead there still.
bool OnRoadClosedBothWays(const ComputeEndpointInfo& target)
{
    return target.m_attributes.GetAttribute(MapReader::PosDirection) == 0 &&
           target.m_attributes.GetAttribute(MapReader::NegDirection) == 0;
}

}  // namespace

void RouteComputeBase::NameDestinationCutOff()
{
    m_cutOffNamed = Routing::CComputeStatus::csETargetCutOff;
    m_rStatus.StopCompute(*m_cutOffNamed);
}

bool RouteComputeBase::NameDestinationCutOffWithin(const std::function<bool()>& startSideGrows)
{
    if (OnRoadClosedBothWays(m_logicBundle.m_toInfo))
        return false;
    // The count stands on the overlay's "no way" already: the walk is not held against the start, whose junctions the
    // destination's side often holds on a leg without a route (a check that cost a search there).
    TargetSideWalk walk(m_rProvider, m_logicBundle.m_toInfo,
                        m_rSettings.m_routingSettings.m_eVehicle == Routing::Pedestrian);
    // A road walked for each road the start's side counted: as the search beside it, it ends first on the smaller side.
    uint32_t startSide = 0;
    TargetSideWalk::EStanding standing = walk.WalkWithin(startSide);
    while (standing == TargetSideWalk::EStanding::Open && startSideGrows())
        standing = walk.WalkWithin(++startSide);
    // A walk that took no junction has seen nothing of the destination's side: the search tells.
    if (standing != TargetSideWalk::EStanding::Smaller || walk.Walked() == 0)
        return false;
    NameDestinationCutOff();
    return true;
}

double RouteComputeBase::TimeZoneOffsetMinutes()
{
    if (!m_timeZoneOffsetMinutes)
        m_timeZoneOffsetMinutes = CLowTime::TimeGetTimeZone(m_nStartTime);
    return *m_timeZoneOffsetMinutes;
}

bool RouteComputeBase::_ComputePath(RestrictionContext& context)
{
    // The seeds are priced already with the search's closest approach to the target.
    m_dClosestDistance = Library::Geometry::HaversineDistance(m_logicBundle.m_fromInfo.m_primaryPosition,
                                                              m_logicBundle.m_targetPosition);
    const double timeZoneOffsetMinutes = TimeZoneOffsetMinutes();
    _InitComputeFront(m_pFront, m_logicBundle.m_fromInfo, false, false, timeZoneOffsetMinutes);
    if (!m_pTo->IsExact() && !m_bAcceptInexactTarget)
    {
        return false;
    }
    const bool pedestrian = m_rSettings.m_routingSettings.m_eVehicle == Routing::Pedestrian;
    // The walk over the destination's side beside the search, held against the start.
    std::optional<TargetSideWalk> targetSide;
    if (m_bNoRouteKnown && !OnRoadClosedBothWays(m_logicBundle.m_toInfo))
        targetSide.emplace(m_rProvider, m_logicBundle.m_toInfo, m_logicBundle.m_fromInfo, pedestrian);
    m_keptToDestinationSide = nullptr;
    // A front that gives nothing has nothing to expand; the restriction manager normally stops before that.
    m_bGaveUp = false;
    while ((context.m_pCurrent = m_pFront->RemoveFirstEntry()) != nullptr)
    {
        if (m_giveUpPast && m_nVisitedVertices >= *m_giveUpPast)
        {
            m_bGaveUp = true;
            return false;
        }
        _VisitVertex(context.m_pCurrent, timeZoneOffsetMinutes);
        context.m_bMayContinue = true;
        if (!m_pRestrictionManager->ShouldContinue(context))
        {
            break;
        }
        if (targetSide && !context.m_bFound && context.m_pCandidate == nullptr)
        {
            // The walk keeps pace with the search: whichever side is the smaller, the answer costs twice its roads.
            const TargetSideWalk::EStanding standing = targetSide->WalkWithin(uint32_t(m_expandedRoads.size()));
            if (standing == TargetSideWalk::EStanding::Smaller)
            {
                _UpdateUi(/*always=*/true);
                NameDestinationCutOff();
                return false;
            }
            if (standing == TargetSideWalk::EStanding::HoldsStart)
            {
                // Every drive to the target keeps to the walk's junctions: the search takes no road that leaves them.
                m_keptToDestinationSide = [side = std::make_shared<TargetSideWalk>(std::move(*targetSide))](
                                              const CGraphElement& road) { return side->Holds(road); };
                targetSide.reset();
            }
            else if (standing != TargetSideWalk::EStanding::Open)
                targetSide.reset();
        }
    }
    _UpdateUi(/*always=*/true);

    if (context.m_bFound)
    {
        return true;
    }
    if (context.m_pCandidate != nullptr)
    {
        context.m_pResult = context.m_pCandidate;
        context.m_bFound = true;
        return true;
    }
    if (m_pFront->IsEmpty())
    {
        const Routing::CComputeStatus::EResult cutOff =
            CutOffEnd(m_rProvider, m_logicBundle.m_toInfo, uint32_t(m_entries.RoadCount()), pedestrian);
        // A search that climbed may have run out only because a coarse level cannot come down far from the target
        // (CanGoDown) and its level-0 branches were refused where a coarse element reached their junctions first,
        // and one kept to a planned way only because the way was not the search's: the end is named, the
        // computation not stopped, and the caller may search again, on level 0 alone or over the whole graph.
        m_bRanOutAfterClimbing = m_bClimbed;
        if (m_bClimbed || m_allowedRoads)
            m_rStatus.SetError(cutOff);
        else
        {
            m_cutOffNamed = cutOff;
            m_rStatus.StopCompute(cutOff);
        }
    }
    return false;
}

void RouteComputeBase::PriceFollowers(PriorityFrontEntry* entry, double timeZoneOffsetMinutes,
                                      std::vector<std::pair<double, double>>& prices)
{
    AdjacentElementFilteringContext request;
    request.m_pEntry = entry;
    request.m_pMeetingEntry = entry->GetInverseScoutingMeetingEdge();
    request.m_pSettings = &m_rSettings;
    // A recompute's rejoin moves the target.
    if (!m_toTarget || !(m_toTarget->Fixed() == m_logicBundle.m_targetPosition))
    {
        m_toTarget.emplace(m_logicBundle.m_targetPosition);
    }
    // Its candidate measured most entries' distance already.
    const std::optional<double> measured = entry->DistanceTo(m_logicBundle.m_targetPosition);
    request.m_dDistanceToTarget = measured ? *measured : m_toTarget->To(entry->GetNodePosition());
    request.m_nDepartureTime = static_cast<uint32_t>(m_nStartTime);
    request.m_dTimeZoneOffset = timeZoneOffsetMinutes;
    // A prohibited manoeuvre is never driven: priced instead, it was the route wherever no legal one exists.
    request.m_bDropProhibited = true;
    request.m_pKeptRoads = m_allowedRoads ? &m_allowedRoads : nullptr;
    m_pFilterManager->GetAdjacentElements(request, m_followers);
    if (m_keptToDestinationSide)
    {
        std::erase_if(m_followers,
                      [&](const ElementCostContext& follower)
                      {
                          return follower.Road().RoadOffset() != m_logicBundle.m_toInfo.m_nOldId &&
                                 !m_keptToDestinationSide(follower.Road().Element());
                      });
    }
    const bool targetSideFixed = m_pTo->IsTargetSideFixed();
    prices.clear();
    for (ElementCostContext& follower : m_followers)
    {
        EndStretches::CutAtTarget(m_logicBundle.m_toInfo, targetSideFixed, m_rSettings, follower);
        prices.push_back(m_pCostManager->EvaluateNode(follower));
    }
}

void RouteComputeBase::_VisitVertex(PriorityFrontEntry* entry, double timeZoneOffsetMinutes)
{
    ++m_nVisitedVertices;
    ++m_nExpandedEntries;
    if (m_bNoRouteKnown)
        m_expandedRoads.insert({entry->Road().To(), entry->Road().EndRoad()});
    m_bClimbed = m_bClimbed || entry->Road().Level() > 0;
    // The search's stretch into the target ends there, not at a junction: nothing follows it.
    if (entry->Road().IsArtifEnd())
    {
        _UpdateUi();
        return;
    }
    const bool keepDebugLog = m_rSettings.m_routingSettings.GetGenerateExtInfoFlag();
    PriceFollowers(entry, timeZoneOffsetMinutes, m_prices);
    for (size_t i = 0; i < m_followers.size(); ++i)
    {
        ElementCostContext& follower = m_followers[i];
        const auto [cost, priority] = m_prices[i];
        const CGraphElement& road = follower.Road().Element();
        if (m_dClosestDistance > follower.m_dDistanceToTarget)
        {
            m_dClosestDistance = follower.m_dDistanceToTarget;
            m_nClosestETA = follower.m_nTimeAtEnd;
        }
        // An arrival that reaches its node for no less than the best so far makes no entry, unless the debug log
        // numbers every arrival.
        const auto makeEntry = [&, cost = cost, priority = priority]
        {
            EntryOptions options;
            PriorityFrontEntry* const next = PriorityFrontFactory::CreateRegularPriorityFrontEntry(
                m_entries, priority, cost, road, entry, follower.m_wNodeFlags,
                LowerGraphLevelFlag(follower.m_byLowerGraphLevel), follower.m_nTimeAtEnd,
                follower.m_dDistanceSinceAvoidedArea, {follower.m_nRC4EntryNameOffset, follower.m_dRC4Distance},
                OptionsOf(follower, options), m_pFront, follower.m_pBackwardEntry);
            next->SetTurnDelaySeconds(follower.m_fTurnDelaySeconds);
            if (follower.m_pDistanceMeasuredTo != nullptr)
            {
                next->KeepDistanceToTarget(*follower.m_pDistanceMeasuredTo, follower.m_dDistanceToTarget);
            }
            if (keepDebugLog)
            {
                next->SetRoutingDebugCostLog(std::move(follower.m_debugMessages));
                next->SetIterationNumber(m_nIterationNumber++);
            }
            return next;
        };
        m_pFront->Offer(road, cost, entry, keepDebugLog, makeEntry, follower.m_nWayIn);
    }
    _UpdateUi();
}

void RouteComputeBase::_UpdateUi(bool always)
{
    constexpr uint32_t kProgressEvery = 64;
    if (!always && m_dClosestDistance == m_dReportedClosestDistance && m_nVisitedVertices % kProgressEvery != 0)
        return;
    m_dReportedClosestDistance = m_dClosestDistance;
    m_rStatus.SetSearchProgress(m_nVisitedVertices * 3, m_dClosestDistance, m_nClosestETA);
}
}  // namespace RouteCompute
