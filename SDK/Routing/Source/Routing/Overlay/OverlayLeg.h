#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <list>
#include <string>

namespace RouteCompute
{
class RouteComputeBase;

namespace Overlay
{
class OverlayMetric;

// A leg routed over the overlay, or why not: then the caller searches the whole graph, the reference.
struct OverlayLeg
{
    bool routed = false;
    std::string fallbackReason;  // empty when routed
};

// Plans a set-up search's way over the overlay, then runs the search kept to the roads of that way: the search's
// first moves and its last ones into the target, priced as it prices them, the cheapest way between them over the
// metric's overlay, and the search's route within those roads. The leg is routed when that route costs what the way
// costs, within 0.01%: the overlay's turns cost at most what any search pays for them, so no route of the search
// costs less. Not routed, without a search, where the overlay's turns do not hold the leg's prices: a target that
// is not exact, a walk from roads for walkers' ends only, roads avoided by the leg's own avoids or its traffic, and
// roads whose price or direction changes with the time of day. The search must be set up to keep to
// level 0; path, visited and arrival are ComputeMinPath's.
OverlayLeg RouteOverOverlay(RouteComputeBase& search, const OverlayMetric& metric, std::list<CGraphElement>& path,
                            uint32_t& visited, int32_t& arrival);
}  // namespace Overlay
}  // namespace RouteCompute
