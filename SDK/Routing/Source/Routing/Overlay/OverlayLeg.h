#pragma once

#include "Routing/Source/Routing/Common/Search/SearchGraph.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace RouteCompute
{
class RouteComputeBase;

namespace Overlay
{
class OverlayMetric;

// A leg routed over the overlay, or why not: then the caller searches the whole graph, the reference. Routed with a
// reason: the search over the whole graph (on level 0) routed it already, and the reason says why it was searched.
// Neither routed nor a reason: the leg has no route, and the search stopped the computation with the end cut off in
// its status.
struct OverlayLeg
{
    bool routed = false;
    std::string fallbackReason;
    // The route's cost, in the unit of the compute type; none where the search answered from its ends alone.
    std::optional<double> cost;
    // What the plan over the overlay costs, which no drive undercuts; none where the overlay has no way.
    std::optional<double> planned;
};

// The same leg's search set up afresh over the graph given, its status's error cleared: to keep to a way planned
// otherwise, or over the whole graph; null when the computation was stopped.
using SearchAgain = std::function<std::unique_ptr<RouteComputeBase>(EGraph graph)>;

// Plans a set-up search's way over the overlay, then runs the search kept to the roads of that way: the search's first
// moves and its last ones into the target, priced as it prices them, the cheapest way between them over the metric's
// overlay, and the search's route within those roads, each road only as the way drives it (the way priced once along
// its roads), or, where that finds no route, each either way, set up again. The overlay's turns cost at most what any
// search pays for them, so no route of the search costs less than that way: the leg is routed when the search's route
// costs what the way costs, within 0.01%. Where it costs more, or the search finds none there (a price that depends on
// the way taken: a bad short cut, a ban over a via road, the roads of a block far from an end), the search is set up
// again (again) and kept to the corridor of every way over the overlay that costs at most a bound, which holds every
// cheaper drive: 1% above the plan where the search drove the way, 20% where it found none there, then wider a few
// times up to what the search found (a drive, priced as driven, that no cheapest drive costs more than), the last
// round's that however far above the plan it lies; a corridor no wider than one without a route is not searched; a
// route within the bound is the leg's. A route on the way cheaper than the plan (the overlay priced a road above the
// search) bounds no corridor.
// No way over the overlay is no drive of a car: a search over the whole graph set up again (without the backward search
// where that steers nothing: EGraph::WholeUnscouted) names the end cut off as its run out front would, ended once that
// end is known (EndOnceCutOffEndKnown), and its route is the leg's where it finds one (a destination on a road closed
// both ways, which a car may reach); none is set up where the destination's side is smaller than the roads the
// overlay's turns surely lead to from the start (StartSideReach).
// A walk may end on roads for walkers' ends only, which no turn of the overlay takes: the search over the whole graph
// answers it.
// Not routed, without a search, where the overlay's turns do not hold the leg's prices: a target that is not
// exact, a walk from roads for walkers' ends only, roads avoided by the leg's own avoids or its traffic, and roads
// whose price or direction changes with the time of day. The searches must be set up to keep to level 0; path,
// visited and arrival are ComputeMinPath's.
OverlayLeg RouteOverOverlay(RouteComputeBase& search, const SearchAgain& again, const OverlayMetric& metric,
                            std::list<CGraphElement>& path, uint32_t& visited, int32_t& arrival);
}  // namespace Overlay
}  // namespace RouteCompute
