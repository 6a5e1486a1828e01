// The reference search of the route search's tests: every junction's cost from one junction of Monaco over the
// graph decoded into arrays, by the plain Dijkstra (binary heap, lazy deletion) beside Boost Graph's
// dijkstra_shortest_paths over the same arrays and the same edge costs. Both answer the same costs; "errors" counts
// the junctions where they do not.

#include "BoostRoadGraph.h"
#include "LoadedRoadMaps.h"

#include "Support/RoutingGraph/JunctionPairs.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"
#include "Support/Traffic/MonacoReferences.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;
using RoutingBenchmark::BoostCostsFrom;
using RoutingBenchmark::ToBoost;

// The Monaco map with costs in metres, and the junctions the searches start from.
struct Monaco
{
    Monaco()
    {
        metres = Graph::EdgeMetres(maps.graph);
        if (maps.graph.JunctionCount() >= 2)
        {
            for (const auto& pair : Graph::RandomPairs(maps.graph, 64, 2026))
                starts.push_back(pair.first);
        }
    }

    RoutingBenchmark::LoadedRoadMaps maps{{{"mco", MorvaTest::Monaco().build}}};
    std::vector<double> metres;
    std::vector<uint32_t> starts;
};

// The two searches may add the same costs in another order on paths of equal length.
bool Same(double cost, double other)
{
    return cost == other || std::abs(cost - other) <= 1e-9 * cost;
}

void Count(benchmark::State& state, const std::vector<double>& costs, const std::vector<double>& other)
{
    size_t differing = costs.size() == other.size() ? 0 : 1;
    for (size_t i = 0; i < costs.size() && i < other.size(); ++i)
        differing += !Same(costs[i], other[i]);
    state.counters["junctions"] = static_cast<double>(costs.size());
    state.counters["errors"] = static_cast<double>(differing);
}

void BM_ReferenceDijkstraMonaco(benchmark::State& state)
{
    const Monaco city;
    if (city.starts.empty())
        return state.SkipWithError("the Monaco map did not load");
    const Graph::DecodedRoadGraph& graph = city.maps.graph;
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Graph::CostsFrom(graph, city.metres, city.starts[i++ % city.starts.size()]));
    Count(state, Graph::CostsFrom(graph, city.metres, city.starts[0]),
          BoostCostsFrom(ToBoost(graph), city.metres, city.starts[0]));
}
BENCHMARK(BM_ReferenceDijkstraMonaco)->Unit(benchmark::kMicrosecond);

void BM_BoostDijkstraMonaco(benchmark::State& state)
{
    const Monaco city;
    if (city.starts.empty())
        return state.SkipWithError("the Monaco map did not load");
    const Graph::DecodedRoadGraph& graph = city.maps.graph;
    const RoutingBenchmark::BoostGraph boostGraph = ToBoost(graph);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(BoostCostsFrom(boostGraph, city.metres, city.starts[i++ % city.starts.size()]));
    Count(state, BoostCostsFrom(boostGraph, city.metres, city.starts[0]),
          Graph::CostsFrom(graph, city.metres, city.starts[0]));
}
BENCHMARK(BM_BoostDijkstraMonaco)->Unit(benchmark::kMicrosecond);
}  // namespace
