#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace RouteCompute
{
class IFundamentalTypeBase;
struct ElementCostContext;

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

    void Evaluate(ElementCostContext& context, std::pair<double, double>& costAndPriority,
                  const std::shared_ptr<IFundamentalTypeBase>& fundamentalType) const;

private:
    uint32_t m_nReferenceSpeed;  // metres per hour
};
}  // namespace RouteCompute
