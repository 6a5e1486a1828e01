// The route search beside the plain Dijkstra its tests check it against, on the built Monaco and on the graded
// grid (two maps of 150 km, 300 km by road corner to corner): the car's fastest route between the same junctions,
// the engine through its car set-up and the facade, the reference over the level-0 graph decoded once into arrays
// with each edge's time at its speed level. "settled" is junctions taken off the front per route (the engine's
// forward search's expansions); "per_settled" is seconds of wall time per settled junction. The engine also gives
// "visited", its own count, which adds the roads it loaded and its backward search's steps, and "per_visited". The whole corner-to-corner route of the grid also runs through Boost Graph's dijkstra_shortest_paths
// over the same arrays and costs, stopping once the target is settled.

#include "BoostRoadGraph.h"
#include "CarLegs.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace
{
using namespace RoutingBenchmark;

void Report(benchmark::State& state, double settled, size_t routes, size_t failed)
{
    const double perRoute = routes == 0 ? 0 : settled / static_cast<double>(routes);
    state.counters["settled"] = perRoute;
    state.counters["per_settled"] =
        benchmark::Counter(settled, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_EngineFastestCar(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    EngineLegs legs(maps);
    double settled = 0;
    double visited = 0;
    size_t routes = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (size_t leg = 0; leg < legs.Count(); ++leg, ++routes)
        {
            const std::optional<EngineLegs::Counts> counts = legs.Route(leg);
            settled += counts ? counts->expanded : 0;
            visited += counts ? counts->visited : 0;
            failed += !counts;
        }
    }
    Report(state, settled, routes, failed);
    state.counters["visited"] = routes == 0 ? 0 : visited / static_cast<double>(routes);
    state.counters["per_visited"] =
        benchmark::Counter(visited, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainDijkstraFastest(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    double settled = 0;
    size_t routes = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (const auto& [from, to] : maps.pairs)
        {
            const Graph::ReferencePath path = Graph::ShortestPath(maps.maps.graph, maps.hours, from, to);
            benchmark::DoNotOptimize(path.cost);
            settled += path.settled;
            failed += !path.Reached();
            ++routes;
        }
    }
    Report(state, settled, routes, failed);
}

// The grid's corner-to-corner route only; Boost gives no count of what it settled.
void BM_BoostDijkstraFastest(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    const RoutingBenchmark::BoostGraph graph = RoutingBenchmark::ToBoost(maps.maps.graph);
    size_t failed = 0;
    for (auto _ : state)
    {
        for (const auto& [from, to] : maps.pairs)
        {
            const std::vector<double> costs = RoutingBenchmark::BoostCostsFrom(graph, maps.hours, from, to);
            failed += costs[to] == Graph::kUnreachable;
        }
    }
    state.counters["failed"] = static_cast<double>(failed);
    // The same cost as the reference's.
    const auto& [from, to] = maps.pairs.front();
    state.counters["cost_vs_reference"] = RoutingBenchmark::BoostCostsFrom(graph, maps.hours, from, to)[to] /
                                          Graph::ShortestPath(maps.maps.graph, maps.hours, from, to).cost;
}

BENCHMARK(BM_EngineFastestCar)->DenseRange(kMonaco, kGridCornerToCorner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainDijkstraFastest)->DenseRange(kMonaco, kGridCornerToCorner)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoostDijkstraFastest)->Arg(kGridCornerToCorner)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
