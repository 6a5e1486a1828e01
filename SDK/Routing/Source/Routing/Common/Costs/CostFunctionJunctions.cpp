#include "Routing/Source/Routing/Common/Costs/CostFunctionJunctions.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

namespace RouteCompute
{
CostFunctionJunctions::CostFunctionJunctions(uint32_t referenceSpeed)
    : m_nReferenceSpeed(CostSupport::CheckedReferenceSpeed(referenceSpeed))
{
}

void CostFunctionJunctions::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                     const FundamentalType& fundamentalType) const
{
    constexpr uint32_t kFewestRoads = 3;
    constexpr int32_t kJunctionMetres = 50;
    // A shortest route is priced by its length: with a price per junction it took long ways round town streets.
    if (context.m_nLevelElementCount < kFewestRoads || CostSupport::IsShortest(context))
        return;
    costAndPriority.first += fundamentalType->GetCostOfInMetresPenalty(kJunctionMetres, m_nReferenceSpeed);
    CostSupport::AddMessage(context, "Junction penalization activated");
}
}  // namespace RouteCompute
