// The moves a search makes first and last, priced as its loop prices them, for a caller that plans its way.

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Geometry.h"

namespace RouteCompute
{
RouteComputeBase::FirstMoves RouteComputeBase::StartMoves()
{
    FirstMoves moves;
    // As the search begins: its closest approach is the start's, which the car's estimate reads.
    m_dClosestDistance = Library::Geometry::HaversineDistance(m_logicBundle.m_fromInfo.m_primaryPosition,
                                                              m_logicBundle.m_targetPosition);
    const double timeZoneOffsetMinutes = TimeZoneOffsetMinutes();
    for (const CGraphElement& stretch : SeedStretches(m_logicBundle.m_fromInfo, false, false))
    {
        PriorityFrontEntry* const seed = SeedEntry(stretch, timeZoneOffsetMinutes);
        // A seed into the junction where the target lies arrives there, as the target's own stretch does.
        if (stretch.IsArtifEnd() || EndsAtTargetJunction(stretch))
        {
            moves.arrivals.push_back({stretch, seed->GetNodeCost()});
            continue;
        }
        PriceFollowers(seed, timeZoneOffsetMinutes, m_prices);
        for (size_t i = 0; i < m_followers.size(); ++i)
        {
            const CGraphElement& road = m_followers[i].Road().Element();
            (road.IsArtifEnd() ? moves.arrivals : moves.roads).push_back({road, m_prices[i].first});
        }
    }
    return moves;
}

std::optional<double> RouteComputeBase::CostIntoTarget(const CGraphElement& arrival)
{
    if (m_logicBundle.m_toInfo.m_place.AtJunction())
    {
        return EndsAtTargetJunction(arrival) ? std::optional<double>(0.0) : std::nullopt;
    }
    PriorityFrontEntry* const entry = PriorityFrontFactory::CreateRegularPriorityFrontEntry(
        m_entries, 0.0, 0.0, arrival, nullptr, 0, 0, 0, 0.0, PriorityFrontEntry::kNoRC4Stretch, {}, nullptr, nullptr);
    PriceFollowers(entry, TimeZoneOffsetMinutes(), m_prices);
    std::optional<double> cost;
    for (size_t i = 0; i < m_followers.size(); ++i)
    {
        if (m_followers[i].Road().IsArtifEnd() && (!cost || m_prices[i].first < *cost))
            cost = m_prices[i].first;
    }
    return cost;
}

bool RouteComputeBase::EndsAtTargetJunction(const CGraphElement& element) const
{
    const RoadPlace& place = m_logicBundle.m_toInfo.m_place;
    return place.AtJunction() && element.GetToPosition() == place.Junction();
}
}  // namespace RouteCompute
