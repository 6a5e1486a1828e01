/*
 * Adds a small fixed charge where a path steps from a road no avoid covers onto a more important
 * one that an avoid covers. As the road before must be uncovered, the charge falls on entering
 * such a stretch, not on each element along it.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionTrafficAvoids.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

namespace RouteCompute
{
namespace
{
// The penalty, softness and avoid handed back are dropped; only the yes or no counts here.
bool IsAvoided(const Routing::CAvoids& avoids, const CGraphElement& element)
{
    float penalty = 0.0f;
    bool soft = false;
    CRoadAvoid avoid;
    return avoids.IsAvoided(element, penalty, soft, avoid);
}
}  // namespace

CostFunctionTrafficAvoids::CostFunctionTrafficAvoids(const Routing::CAvoids& avoids) : m_pAvoids(&avoids) {}

void CostFunctionTrafficAvoids::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                         const FundamentalType&) const
{
    if (context.m_pEntry == nullptr)
        return;
    const CandidateRoad entry = context.m_pEntry->Road();
    const CandidateRoad road = context.Road();
    // A lower class number is the more important road: from class 4 to 2 goes on, from 2 to 2 or 2
    // to 4 returns. This comparison comes first and spares the avoid lookups for most of such
    // turns.
    if (entry.Attribute(MapReader::RoadClass) <= road.Attribute(MapReader::RoadClass) ||
        !IsAvoided(*m_pAvoids, road.Element()) || IsAvoided(*m_pAvoids, entry.Element()))
        return;
    constexpr double kJamEntryPenalty = 0.017;
    costAndPriority.first += kJamEntryPenalty;
    CostSupport::AddMessage(context, "Traffic penalty activated");
}
}  // namespace RouteCompute
