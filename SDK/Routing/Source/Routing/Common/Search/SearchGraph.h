#pragma once

namespace RouteCompute
{
// The graph a search walks: the whole graph, on the levels its settings name, or the level-0 roads of a way planned
// before it runs (KeepToRoads: the routing overlay's), for which the set-ups run no backward search and no walk round
// the target for the levels' thresholds: both serve the levels and the search's pruning. The car estimate's factor
// that reads that walk's class-1 distance then acts nowhere (it acts only 80 km or more from the target).
enum class EGraph
{
    Whole,
    PlannedWay,
};
}  // namespace RouteCompute
