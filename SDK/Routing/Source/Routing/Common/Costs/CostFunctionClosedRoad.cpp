/*
 * Multiplies the running cost by one of two factors, chosen by the road's direction flags. Only
 * what is already in the cost is scaled, so its place in the chain matters.
 */
#include "Routing/Source/Routing/Common/Costs/CostFunctionClosedRoad.h"

#include "Routing/Source/Routing/Common/Costs/Internal/CostFunctionSupport.h"

namespace RouteCompute
{
CostFunctionClosedRoad::CostFunctionClosedRoad(double closedFactor, double openFactor)
    : m_dClosedFactor(closedFactor), m_dOpenFactor(openFactor)
{
}

void CostFunctionClosedRoad::Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                                      const FundamentalType&) const
{
    const CandidateRoad road = context.Road();
    // One direction flag is enough to count as open, so a one-way road gets the open factor.
    const bool closed = !road.Has(MapReader::PosDirection) && !road.Has(MapReader::NegDirection);
    if (!closed)
    {
        costAndPriority.first *= m_dOpenFactor;
        return;
    }
    costAndPriority.first *= m_dClosedFactor;
    CostSupport::AddMessage(context, "Closed road penalization activated");
}
}  // namespace RouteCompute
