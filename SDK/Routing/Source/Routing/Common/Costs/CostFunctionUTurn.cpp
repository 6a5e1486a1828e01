#include "Routing/Source/Routing/Common/Costs/CostFunctionUTurn.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include <algorithm>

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

CostFunctionUTurn::CostFunctionUTurn(uint32_t referenceSpeed, const PenalizationMatrix& matrix)
    : m_matrix(matrix), m_nReferenceSpeed(CostSupport::CheckedReferenceSpeed(referenceSpeed))
{
}

void CostFunctionUTurn::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                 const FundamentalType& fundamentalType) const
{
    const Routing::CRouteComputeSettings& settings = *context.m_pSettings;
    if (settings.m_bIgnoreProhibited || context.m_pEntry == nullptr ||
        context.m_element.m_nRoadOffset != context.m_pEntry->GetCurrentElement().GetEndRoad())
        return;
    constexpr uint8_t kLocalRoads = 4;
    const size_t column = std::min<size_t>(settings.m_routingSettings.m_cbRecomputeCount, 2);
    const size_t row = (context.m_byRoadClass == kLocalRoads ? 2 : 0) + (settings.m_bAvoidsUTurns ? 1 : 0);
    costAndPriority.first +=
        fundamentalType->GetCostOfInMetresPenalty(CostSupport::WholeMetres(m_matrix[row][column]), m_nReferenceSpeed);
    CostSupport::AddMessage(context, "UTurn penalty activated");
}
}  // namespace RouteCompute
