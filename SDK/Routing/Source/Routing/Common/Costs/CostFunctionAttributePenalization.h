#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace RouteCompute
{
class IFundamentalTypeBase;
struct ElementCostContext;

// Prices road kinds by rules a search set-up chooses: IPM blocks, motorways, ramps, paved, unpaved roads and
// walkways, each rule run when the candidate is of its kind. An IPM block is left alone within 1.5 km of a target
// that lies in an IPM block itself.
//
//   CostFunctionAttributePenalization::AttributePenalizers rules;   // every rule does nothing
//   rules.Highways = [](ElementCostContext&, std::pair<double, double>& cost,
//                       std::shared_ptr<IFundamentalTypeBase>) { cost.first *= 0.98; };
//   CostFunctionAttributePenalization attributes(std::move(rules), /*targetInIPMBlock=*/false);
class CostFunctionAttributePenalization
{
public:
    using Penalizer =
        std::function<void(ElementCostContext&, std::pair<double, double>&, std::shared_ptr<IFundamentalTypeBase>)>;

    // Each defaults to doing nothing; an emptied one throws std::bad_function_call when its kind comes.
    struct AttributePenalizers
    {
        Penalizer IPMBlock = DoNothing;
        Penalizer Highways = DoNothing;
        Penalizer Ramp = DoNothing;
        Penalizer PavedRoads = DoNothing;
        Penalizer UnpavedRoads = DoNothing;
        Penalizer Walkway = DoNothing;

    private:
        static void DoNothing(ElementCostContext&, std::pair<double, double>&, std::shared_ptr<IFundamentalTypeBase>) {}
    };

    CostFunctionAttributePenalization(AttributePenalizers penalizers, bool targetInIPMBlock);

    void Evaluate(ElementCostContext& context, std::pair<double, double>& costAndPriority,
                  const std::shared_ptr<IFundamentalTypeBase>& fundamentalType) const;

private:
    AttributePenalizers m_penalizers;
    bool m_bTargetInIPMBlock;
};
}  // namespace RouteCompute
