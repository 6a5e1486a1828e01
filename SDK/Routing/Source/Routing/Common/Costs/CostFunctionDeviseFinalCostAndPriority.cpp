/*
 * Turns the candidate's own cost into totals for the whole path. Up to here the first value covers
 * the candidate alone; afterwards it includes the path before it, so a charge added later would be
 * missing from the priority.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionDeviseFinalCostAndPriority.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include <string>

namespace RouteCompute
{
void CostFunctionDeviseFinalCostAndPriority::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                                      const FundamentalType& fundamentalType) const
{
    if (costAndPriority.first < 0.0)
        return;
    const double toEnd = fundamentalType->GetCostOfToEndDistance(context.m_dDistanceToTarget);
    const double pathCost = context.m_pEntry != nullptr ? context.m_pEntry->GetNodeCost() : 0.0;
    // The priority must be set before the path cost goes into first: with path cost 2, candidate
    // 0.5 and estimate 1 it is 3.5, while the reverse order would count the path twice and give
    // 5.5.
    costAndPriority.second = pathCost + costAndPriority.first + toEnd;
    costAndPriority.first += pathCost;
    if (CostSupport::WantsMessages(context))
        context.m_debugMessages.emplace_back("Final cost: " + std::to_string(costAndPriority.first) +
                                             " final priority: " + std::to_string(costAndPriority.second));
}
}  // namespace RouteCompute
