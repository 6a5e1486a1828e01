#pragma once

#include "Routing/Source/Routing/Common/Costs/CostFunctionsFwd.h"
#include "Routing/Source/Routing/Common/SearchContexts/FundamentalCostTypes.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchCollaborators.h"

#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace RouteCompute
{
// The cost chain of a search: every cost function of the argument list, in that order, works on one candidate's
// context and one (cost, priority) pair. While the chain runs the pair's first value is the candidate's own cost;
// the last function makes it the path's cost and fills the priority. The list is fixed at compile time, so the
// functions are called directly; only the fundamental type, which decides the unit of all costs, is virtual.
//
//   RouteCompute::ElementCostManager<CostFunctionBasicPenalization, CostFunctionDeviseFinalCostAndPriority> costs(
//       FundamentalCostTypeFactory::CreateFundamentalType(FundamentalCostTypeFactory::Shortest),
//       CostFunctionBasicPenalization(5, true, maps), CostFunctionDeviseFinalCostAndPriority());
//   const auto [cost, priority] = costs.EvaluateNode(context);
template <class... CostFunctions> class ElementCostManager final : public IElementCostManager
{
public:
    // Throws std::invalid_argument without a fundamental type.
    explicit ElementCostManager(FundamentalType fundamentalType, CostFunctions... functions)
        : m_pFundamentalType(std::move(fundamentalType)), m_functions(std::move(functions)...)
    {
        if (!m_pFundamentalType)
            throw std::invalid_argument("a cost chain needs a fundamental cost type");
    }

    std::pair<double, double> EvaluateNode(ElementCostContext& context) override
    {
        CostAndPriority costAndPriority{0.0, 0.0};
        std::apply([&](CostFunctions&... function)
                   { (function.Evaluate(context, costAndPriority, m_pFundamentalType), ...); },
                   m_functions);
        return costAndPriority;
    }

private:
    FundamentalType m_pFundamentalType;
    std::tuple<CostFunctions...> m_functions;
};
}  // namespace RouteCompute
