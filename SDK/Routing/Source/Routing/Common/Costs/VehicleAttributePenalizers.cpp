#include "Routing/Source/Routing/Common/Costs/VehicleAttributePenalizers.h"

#include "Routing/Source/Routing/Common/Costs/CostFunctionProhibitedManoeuvre.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"

#include <algorithm>

namespace RouteCompute
{
namespace
{
using Penalizer = CostFunctionAttributePenalization::Penalizer;

Penalizer Times(double factor)
{
    return [factor](ElementCostContext&, CostAndPriority& cost, const FundamentalType&) { cost.first *= factor; };
}
}  // namespace

CostFunctionAttributePenalization::AttributePenalizers CarAttributePenalizers()
{
    CostFunctionAttributePenalization::AttributePenalizers penalizers;
    // Thirteen times dearer, and no through road: entered from a road open to all it costs what a prohibited
    // manoeuvre costs, so that a route takes it only where no other way is left.
    penalizers.IPMBlock = Times(13.0);
    penalizers.IPMBlockEntered = [](ElementCostContext& context, CostAndPriority& cost, const FundamentalType&)
    { cost.first += CostFunctionProhibitedManoeuvre::Cost(context); };
    penalizers.Highways = Times(kCheapestCostFactor);
    penalizers.Ramp = [](ElementCostContext&, CostAndPriority& cost, const FundamentalType&)
    { cost.first += std::min(cost.first * 0.1, 0.17); };
    return penalizers;
}

CostFunctionAttributePenalization::AttributePenalizers PedestrianAttributePenalizers()
{
    CostFunctionAttributePenalization::AttributePenalizers penalizers;
    penalizers.Highways = Times(50.0);
    penalizers.Ramp = Times(50.0);
    penalizers.PavedRoads = Times(1.1);
    return penalizers;
}
}  // namespace RouteCompute
