#pragma once

#include <memory>
#include <utility>

class CGraphElement;

namespace Routing
{
class CAvoids;
class CRouteComputeSettings;
}  // namespace Routing

// The names every cost function's header needs. A cost function is a class with a constructor taking its
// configuration and one operation, called directly by the chain (ElementCostManager.h):
//   void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
//                 const FundamentalType& fundamentalType) const;
namespace RouteCompute
{
class IFundamentalTypeBase;
class MapReaderServiceProvider;
struct ElementCostContext;

// While the chain runs, the first value is the candidate's own cost; the last function makes it the path's cost
// up to the candidate's end and fills the second, the priority.
using CostAndPriority = std::pair<double, double>;
// Decides the unit of every cost: hours (fastest, economic) or metres (shortest).
using FundamentalType = std::shared_ptr<IFundamentalTypeBase>;
}  // namespace RouteCompute
