/*
 * Runs the reference search and the other router on the same pairs and collects those where the
 * results do not match.
 */
#include "Support/RoutingGraph/CostAgreement.h"

#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <cmath>

namespace MorvaTest::RoutingGraph
{
std::vector<Disagreement> CostDisagreements(const DecodedRoadGraph& graph, const std::vector<double>& edgeCosts,
                                            const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                                            const OtherCost& other, double tolerance)
{
    std::vector<Disagreement> disagreements;
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const ReferencePath path = ShortestPath(graph, edgeCosts, pairs[i].first, pairs[i].second);
        const std::optional<double> reference = path.Reached() ? std::optional(path.cost) : std::nullopt;
        const std::optional<double> theirs = other(i);
        // Two missing paths agree, one missing path does not. The tolerance is relative: a
        // reference of 2000 with 1e-9 allows a difference of 0.000002, and a reference of 0 allows
        // none.
        const bool agree = reference.has_value() == theirs.has_value() &&
                           (!reference || std::abs(*theirs - *reference) <= tolerance * *reference);
        if (!agree)
            disagreements.push_back({i, reference, theirs});
    }
    return disagreements;
}
}  // namespace MorvaTest::RoutingGraph
