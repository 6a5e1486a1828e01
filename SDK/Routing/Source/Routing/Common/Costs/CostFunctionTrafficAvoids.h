#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
// Turning from a minor road onto a more important one that a road avoid covers (a traffic jam) when the minor road
// is not covered: about a minute (0.017, in the cost's own unit) is added, so that side roads do not feed into a
// jam for free.
//
//   RouteCompute::CostFunctionTrafficAvoids traffic(avoids);
class CostFunctionTrafficAvoids
{
public:
    // avoids: the search's, which outlive it.
    explicit CostFunctionTrafficAvoids(const Routing::CAvoids& avoids);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    const Routing::CAvoids* m_pAvoids;
};
}  // namespace RouteCompute
