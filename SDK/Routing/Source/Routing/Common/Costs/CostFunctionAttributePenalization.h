#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"

#include <functional>

namespace RouteCompute
{
// Prices road kinds by rules a search set-up chooses: IPM blocks (roads open only for access to what lies on them),
// motorways, ramps, paved, unpaved roads and walkways, each rule run when the candidate is of its kind. An IPM block
// is left alone within 1.5 km of a start or a target that lies in an IPM block itself: a route may leave its start's
// and reach its target's. Entered from a road open to all (IPMBlockEntered), only near such a target: a route that
// has left its start's block for the roads open to all takes no other block as a short cut.
//
//   CostFunctionAttributePenalization::AttributePenalizers rules;   // every rule does nothing
//   rules.Highways = [](ElementCostContext&, CostAndPriority& cost, const FundamentalType&) { cost.first *= 0.98; };
//   CostFunctionAttributePenalization attributes(std::move(rules), {.target = false, .start = false});
class CostFunctionAttributePenalization
{
public:
    using Penalizer = std::function<void(ElementCostContext&, CostAndPriority&, const FundamentalType&)>;

    // Each defaults to doing nothing; an emptied one throws std::bad_function_call when its kind comes.
    struct AttributePenalizers
    {
        Penalizer IPMBlock = DoNothing;
        Penalizer IPMBlockEntered = DoNothing;  // from a road that is none
        Penalizer Highways = DoNothing;
        Penalizer Ramp = DoNothing;
        Penalizer PavedRoads = DoNothing;
        Penalizer UnpavedRoads = DoNothing;
        Penalizer Walkway = DoNothing;

    private:
        static void DoNothing(ElementCostContext&, CostAndPriority&, const FundamentalType&) {}
    };

    // Whether the route's ends lie in IPM blocks.
    struct EndsInIPMBlocks
    {
        bool target = false;
        bool start = false;
    };

    CostFunctionAttributePenalization(AttributePenalizers penalizers, EndsInIPMBlocks ends);

    void Evaluate(ElementCostContext& context, CostAndPriority& costAndPriority,
                  const FundamentalType& fundamentalType) const;

private:
    AttributePenalizers m_penalizers;
    EndsInIPMBlocks m_ends;
};
}  // namespace RouteCompute
