// The reference search of the route search's tests: every junction's cost from one junction of Monaco over the
// graph decoded into arrays, by the plain Dijkstra (binary heap, lazy deletion) beside Boost Graph's
// dijkstra_shortest_paths over the same arrays and the same edge costs. Both answer the same costs; "errors" counts
// the junctions where they do not.

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/RoutingGraph/JunctionPairs.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"
#include "Support/Traffic/MonacoReferences.h"

#include <benchmark/benchmark.h>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;

// The Monaco map loaded by the map manager over fresh file roots, its graph decoded, costs in metres, and the
// junctions the searches start from.
struct Monaco
{
    Monaco()
    {
        Library::Filesystem::FileInitialize("res", "app");
        const MapBuilder::MapBuild& build = MorvaTest::Monaco().build;
        MapWriter::WriteMapFolder(roots.Writable("maps"), build.folder);
        manager->Initialize();
        if (manager->LoadOfflineMaps(Root::CFilePath("maps"), {Library::CIso("mco")}))
            graph = Graph::DecodeLevel0(*MapReader::CSDKMapReader::SharedPrivateInstance(),
                                        {{Library::CIso("mco"), build.junctionOffsets[0]}});
        metres = Graph::EdgeMetres(graph);
        if (graph.JunctionCount() >= 2)
        {
            for (const auto& pair : Graph::RandomPairs(graph, 64, 2026))
                starts.push_back(pair.first);
        }
    }
    Monaco(const Monaco&) = delete;
    Monaco& operator=(const Monaco&) = delete;
    ~Monaco()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::SharedPrivateInstance();
    Graph::DecodedRoadGraph graph;
    std::vector<double> metres;
    std::vector<uint32_t> starts;
};

using BoostGraph = boost::compressed_sparse_row_graph<boost::directedS>;

BoostGraph ToBoost(const Graph::DecodedRoadGraph& graph)
{
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (uint32_t from = 0; from < graph.JunctionCount(); ++from)
    {
        for (uint32_t e = graph.firstEdge[from]; e < graph.firstEdge[from + 1]; ++e)
            edges.emplace_back(from, graph.edges[e].to);
    }
    // Sorted by their junction, the edges keep their indexes: edge_index e is edges[e] of the decoded graph.
    return BoostGraph(boost::edges_are_sorted, edges.begin(), edges.end(), graph.JunctionCount());
}

std::vector<double> BoostCostsFrom(const BoostGraph& boostGraph, const std::vector<double>& metres, uint32_t from)
{
    std::vector<double> costs(num_vertices(boostGraph));
    boost::dijkstra_shortest_paths(
        boostGraph, from,
        boost::weight_map(boost::make_iterator_property_map(metres.begin(), get(boost::edge_index, boostGraph)))
            .distance_map(boost::make_iterator_property_map(costs.begin(), get(boost::vertex_index, boostGraph))));
    for (double& cost : costs)
    {
        if (cost == std::numeric_limits<double>::max())
            cost = Graph::kUnreachable;
    }
    return costs;
}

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
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Graph::CostsFrom(city.graph, city.metres, city.starts[i++ % city.starts.size()]));
    Count(state, Graph::CostsFrom(city.graph, city.metres, city.starts[0]),
          BoostCostsFrom(ToBoost(city.graph), city.metres, city.starts[0]));
}
BENCHMARK(BM_ReferenceDijkstraMonaco)->Unit(benchmark::kMicrosecond);

void BM_BoostDijkstraMonaco(benchmark::State& state)
{
    const Monaco city;
    if (city.starts.empty())
        return state.SkipWithError("the Monaco map did not load");
    const BoostGraph boostGraph = ToBoost(city.graph);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(BoostCostsFrom(boostGraph, city.metres, city.starts[i++ % city.starts.size()]));
    Count(state, BoostCostsFrom(boostGraph, city.metres, city.starts[0]),
          Graph::CostsFrom(city.graph, city.metres, city.starts[0]));
}
BENCHMARK(BM_BoostDijkstraMonaco)->Unit(benchmark::kMicrosecond);
}  // namespace
