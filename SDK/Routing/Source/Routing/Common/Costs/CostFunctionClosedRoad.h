#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
// Scales the cost of roads closed to traffic in both directions (pedestrian-only ways) by one factor and of all
// other roads by another: a car pays for closed roads, a pedestrian for roads open to traffic.
//
//   RouteCompute::CostFunctionClosedRoad car(/*closedFactor=*/30.0, /*openFactor=*/1.0);
class CostFunctionClosedRoad
{
public:
    CostFunctionClosedRoad(double closedFactor, double openFactor);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    double m_dClosedFactor;
    double m_dOpenFactor;
};
}  // namespace RouteCompute
