#pragma once

#include <memory>
#include <utility>

namespace Routing
{
class CAvoids;
}  // namespace Routing

namespace RouteCompute
{
class IFundamentalTypeBase;
struct ElementCostContext;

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

    void Evaluate(ElementCostContext& context, std::pair<double, double>& costAndPriority,
                  const std::shared_ptr<IFundamentalTypeBase>& fundamentalType) const;

private:
    const Routing::CAvoids* m_pAvoids;
};
}  // namespace RouteCompute
