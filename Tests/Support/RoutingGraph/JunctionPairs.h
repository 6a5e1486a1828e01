#pragma once

#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// Pairs of distinct junctions that a car can leave, drawn at random from the seed: the same graph and seed give the
// same pairs on every machine.
std::vector<std::pair<uint32_t, uint32_t>> RandomPairs(const DecodedRoadGraph& graph, size_t count, uint32_t seed);
}  // namespace MorvaTest::RoutingGraph
