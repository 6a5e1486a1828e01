#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

#include <cstdint>

namespace RouteCompute
{
// The avoided road kinds and countries multiply the candidate's cost (AvoidedElementFactors.h); then the road avoid
// the adjacency loader found adds its penalty when soft, or multiplies by it when hard and above 1.
//
//   RouteCompute::CostFunctionAvoidedElement avoided(avoids);
class CostFunctionAvoidedElement
{
public:
    // avoids: the search's, which outlive it; kindsLeftAside: EAvoidedKind bits the traveller does not avoid.
    explicit CostFunctionAvoidedElement(const Routing::CAvoids& avoids, uint8_t kindsLeftAside = 0);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    const Routing::CAvoids* m_pAvoids;
    uint8_t m_nKindsLeftAside;
};
}  // namespace RouteCompute
