#pragma once

#include "Routing/Source/Routing/Overlay/OverlayMetric.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace RouteCompute::Overlay
{
// A node where a query begins or ends and its cost there: from the start to the node's end for a source, from the
// node's end to the target for a target.
struct QueryEnd
{
    uint32_t node = 0;
    double cost = 0.0;
};

struct QueryPath
{
    double cost = 0.0;
    std::vector<uint32_t> nodes;  // from a source to a target, each reached by a turn of the one before
};

// The cheapest way from one of the sources to one of the targets over the metric's overlay: a search from each side
// at once, over every road of the cells the ends lie in, and above them over the cliques of the highest level whose
// cell holds no end, then the way unpacked into its roads. None when no source reaches a target.
//
//   const std::optional<QueryPath> path = FindOverlayPath(metric, {{from, 0.2}}, {{to, 0.1}});
std::optional<QueryPath> FindOverlayPath(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                                         const std::vector<QueryEnd>& targets);
}  // namespace RouteCompute::Overlay
