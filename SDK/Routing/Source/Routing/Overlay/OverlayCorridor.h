#pragma once

#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Overlay/OverlayQuery.h"

#include <cstdint>
#include <vector>

namespace RouteCompute::Overlay
{
// The nodes of every way over the metric's turns from one of the sources to one of the targets that costs at most
// bound: each node whose cheapest way from a source plus its cheapest way on to a target is within it (or a millionth
// above it, the cliques' rounding), in no order.
// The overlay's turns cost at most what a search pays for them, whatever came before, so every drive of the search
// that costs at most bound keeps to these roads, whichever of its prices depend on the way taken (a bad short cut,
// a ban over a via road, the roads of a block near an end). A search from each side over the cells' cliques as the
// overlay's query runs (the way back kept to the nodes the way out reached), then, within each cell whose clique the
// corridor crosses, one over its roads from its entries and back from its exits at those costs.
//
//   const std::vector<uint32_t> nodes = CorridorWithin(metric, sources, targets, searchedCost);
std::vector<uint32_t> CorridorWithin(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                                     const std::vector<QueryEnd>& targets, double bound);
}  // namespace RouteCompute::Overlay
