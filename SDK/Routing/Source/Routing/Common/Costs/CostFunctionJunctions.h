#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

#include <cstdint>

namespace RouteCompute
{
// Every junction of three or more roads of the candidate's graph level costs 50 m at the reference speed.
//
//   RouteCompute::CostFunctionJunctions junctions(95000);   // reference speed, m/h
class CostFunctionJunctions
{
public:
    // Throws std::invalid_argument for a reference speed of 0.
    explicit CostFunctionJunctions(uint32_t referenceSpeed);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    uint32_t m_nReferenceSpeed;  // metres per hour
};
}  // namespace RouteCompute
