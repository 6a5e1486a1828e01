#pragma once

#include <memory>
#include <utility>

namespace RouteCompute
{
class IFundamentalTypeBase;
struct ElementCostContext;

// A candidate that completes a prohibited manoeuvre costs a fixed amount in the cost's own unit: 12,000 km under
// the shortest compute type, 200 hours under the fastest and economic ones. Nothing when the settings ignore
// prohibited manoeuvres.
class CostFunctionProhibitedManoeuvre
{
public:
    void Evaluate(ElementCostContext& context, std::pair<double, double>& costAndPriority,
                  const std::shared_ptr<IFundamentalTypeBase>& fundamentalType) const;
};
}  // namespace RouteCompute
