#pragma once

#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// Another router's cost for the pair at an index of the pairs, in the reference's unit; none when it finds no path.
using OtherCost = std::function<std::optional<double>(size_t pair)>;

struct Disagreement
{
    size_t pair = 0;  // index of the pairs
    std::optional<double> reference;
    std::optional<double> other;
};

// The pairs where the other router's cost differs from the reference Dijkstra's by more than tolerance times the
// reference's, or where only one of them finds a path. The engine's routes are held to it as
//
//   EXPECT_TRUE(CostDisagreements(graph, EdgeMetres(graph), pairs, engineMetres, 1e-9).empty());
std::vector<Disagreement> CostDisagreements(const DecodedRoadGraph& graph, const std::vector<double>& edgeCosts,
                                            const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                                            const OtherCost& other, double tolerance);
}  // namespace MorvaTest::RoutingGraph
