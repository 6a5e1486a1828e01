#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

#include <cstdint>

namespace RouteCompute
{
// Last in every chain: the path's cost up to the candidate's end (the expanded entry's cost plus the candidate's)
// and its priority, that cost plus the estimate of the rest to the target. A negative running cost leaves the pair
// as it is.
//
//   RouteCompute::CostFunctionDeviseFinalCostAndPriority final(95000);   // reference speed, m/h
class CostFunctionDeviseFinalCostAndPriority
{
public:
    // Throws std::invalid_argument for a reference speed of 0.
    explicit CostFunctionDeviseFinalCostAndPriority(uint32_t referenceSpeed);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    uint32_t m_nReferenceSpeed;  // metres per hour
};
}  // namespace RouteCompute
