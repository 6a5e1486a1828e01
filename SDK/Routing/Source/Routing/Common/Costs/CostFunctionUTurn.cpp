#include "Routing/Source/Routing/Common/Costs/CostFunctionUTurn.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include <algorithm>
#include <cmath>

namespace RouteCompute
{
CostFunctionUTurn::PenalizationMatrix CostFunctionUTurn::GetDefaultPenalizationMatrix()
{
    return {{
        {1000, 1000, 3000},
        {4000, 4000, 12000},
        {3000, 3000, 9000},
        {12000, 12000, 27000},
    }};
}

namespace
{
// Onto the road the entry came by, or back over a way that overlaps it: from where the entry ends to where it began,
// as long as the entry. Another road between the same two junctions that is not as long goes another way (the two
// halves of a closed way, two streets round a block): driving on along it is no turn back.
bool TurnsBack(const ElementCostContext& context)
{
    constexpr double kOverlapLength = 0.01;  // relative difference of lengths that still overlap
    if (context.m_pEntry == nullptr)
        return false;
    const CandidateRoad entry = context.m_pEntry->Road();
    const CandidateRoad road = context.Road();
    return road.RoadOffset() == entry.EndRoad() ||
           (entry.From().IsValid() && !(entry.From() == entry.To()) && road.From() == entry.To() &&
            road.To() == entry.From() && std::abs(road.Length() - entry.Length()) <= kOverlapLength * entry.Length());
}
}  // namespace

CostFunctionUTurn::CostFunctionUTurn(uint32_t referenceSpeed, const PenalizationMatrix& matrix)
    : m_matrix(matrix), m_nReferenceSpeed(CostSupport::CheckedReferenceSpeed(referenceSpeed))
{
}

void CostFunctionUTurn::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                 const FundamentalType& fundamentalType) const
{
    const Routing::CRouteComputeSettings& settings = *context.m_pSettings;
    if (settings.m_bIgnoreProhibited || !(TurnsBack(context) || context.m_bTurnsAtTarget))
        return;
    constexpr uint8_t kLocalRoads = 4;
    const size_t column = std::min<size_t>(settings.m_routingSettings.m_cbRecomputeCount, 2);
    const size_t row = (context.m_byRoadClass == kLocalRoads ? 2 : 0) + (settings.m_bAvoidsUTurns ? 1 : 0);
    costAndPriority.first +=
        fundamentalType->GetCostOfInMetresPenalty(CostSupport::WholeMetres(m_matrix[row][column]), m_nReferenceSpeed);
    CostSupport::AddMessage(context, "UTurn penalty activated");
}
}  // namespace RouteCompute
