#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
// A candidate that completes a prohibited manoeuvre costs a fixed amount in the cost's own unit: 12,000 km under
// the shortest compute type, 200 hours under the fastest and economic ones. Nothing when the settings ignore
// prohibited manoeuvres.
class CostFunctionProhibitedManoeuvre
{
public:
    // That amount for a candidate of the context's search: what a route pays only where no other way is left.
    static double Cost(const ElementCostContext& context);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;
};
}  // namespace RouteCompute
