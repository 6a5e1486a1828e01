#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
// Last in every chain: the path's cost up to the candidate's end (the expanded entry's cost plus the candidate's)
// and its priority, that cost plus the fundamental type's estimate of the rest to the target, which no drive
// undercuts. A negative running cost leaves the pair as it is.
//
//   RouteCompute::CostFunctionDeviseFinalCostAndPriority final;
class CostFunctionDeviseFinalCostAndPriority
{
public:
    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;
};
}  // namespace RouteCompute
