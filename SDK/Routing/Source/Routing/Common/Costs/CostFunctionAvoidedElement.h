#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

namespace RouteCompute
{
// The avoided road kinds and countries multiply the candidate's cost (AvoidedElementFactors.h); then the road avoid
// the adjacency loader found adds its penalty when soft, or multiplies by it when hard and above 1.
//
//   RouteCompute::CostFunctionAvoidedElement avoided(avoids);
class CostFunctionAvoidedElement
{
public:
    // avoids: the search's, which outlive it.
    explicit CostFunctionAvoidedElement(const Routing::CAvoids& avoids);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    const Routing::CAvoids* m_pAvoids;
};
}  // namespace RouteCompute
