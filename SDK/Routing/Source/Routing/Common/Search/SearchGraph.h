#pragma once

namespace RouteCompute
{
// The graph a search walks: the whole graph, on the levels its settings name, or the level-0 roads of a way planned
// before it runs (KeepToRoads: the routing overlay's), for which the set-ups run no backward search and no walk round
// the target for the levels' thresholds: both serve the levels and the search's pruning. The car estimate's factor
// that reads that walk's class-1 distance then acts nowhere (it acts only 80 km or more from the target). The whole
// graph without the car's backward search is for a leg the backward search cannot steer (see WholeUnscouted).
enum class EGraph
{
    Whole,
    PlannedWay,
    // On level 0 to a target on a road open to traffic, with one-ways kept, the backward search hands the forward
    // search nothing it takes: it walks no road closed both ways (the one kind a meeting opens) and the levels it
    // steers are not climbed. Its expansions count into the search's, which the car estimate reads past
    // CostFunctionCarheuristic::kVerticesSecureLimit only: run with GiveUpPast(that limit less
    // InverseScouting::kMaximumRemovals), such a search is the one with it.
    WholeUnscouted,
};
}  // namespace RouteCompute
