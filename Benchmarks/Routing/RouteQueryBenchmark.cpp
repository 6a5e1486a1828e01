// One route query at a time over 1,000 seeded pairs of junctions, on the built Monaco, the other extracts of
// Data/osm (Andorra, Krems, north Bayreuth, Liechtenstein, Baltimore, Singapore's bay front, Moscow) and the graded
// grid (two maps of 150 km, CarLegs.h), and over 10 pairs more than 50 km apart on the dense grid of 160,000
// junctions, the car's fastest route: the engine's search as the route constructor runs it
// for one leg (set-up, search and reconstruction), beside Routino through its library over the same roads (the
// OpenStreetMap extract, and the grid written as OpenStreetMap) and the plain Dijkstra over the level-0 graph decoded
// once into arrays. Each query's wall time is a sample: p50_ns, p99_ns and max_ns are the median, the 99th percentile
// and the slowest; the CPU column of the engine and the plain Dijkstra is the whole process's. The engine's label is
// a hash of its routes, which a change made only for speed keeps.
#include "CarLegs.h"
#include "Library/CLatencySamples.h"
#include "NetworkOsm.h"
#include "RouteHash.h"
#include "RoutinoPeer.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Samples/OsmBlobs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace
{
using namespace RoutingBenchmark;
using Clock = std::chrono::steady_clock;

constexpr int kQueryPairs = 1000;
constexpr int kShortPassPairs = 100;
constexpr int kDenseGridPairs = 10;

int64_t NanosecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

void ReportQueries(benchmark::State& state, CLatencySamples& samples, size_t queries, size_t failed)
{
    samples.Report(state);
    state.counters["queries"] = static_cast<double>(queries);
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_EngineRouteQuery(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)), static_cast<size_t>(state.range(1)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    EngineLegs legs(maps);
    CLatencySamples samples;
    RouteHash hash;
    size_t queries = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (size_t leg = 0; leg < legs.Count(); ++leg, ++queries)
        {
            std::list<CGraphElement> path;
            const Clock::time_point start = Clock::now();
            const std::optional<EngineLegs::Counts> counts = legs.Route(leg, path);
            samples.Record(NanosecondsSince(start));
            if (counts)
                hash.Add(path, counts->eta);
            else
                hash.AddFailure();
            failed += !counts;
        }
    }
    ReportQueries(state, samples, queries, failed);
    state.SetLabel("routes " + hash.Text());
}

// The same legs over the routing overlay (customized before the first sample), beside the engine's search in the same
// run: the label counts the legs left to the search over the whole graph and those whose cost differs from the
// search's by more than 0.01%.
void BM_OverlayRouteQuery(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)), static_cast<size_t>(state.range(1)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    EngineLegs legs(maps);
    std::vector<std::optional<double>> reference;
    for (size_t leg = 0; leg < legs.Count(); ++leg)
    {
        std::list<CGraphElement> path;
        reference.push_back(legs.Route(leg, path) ? legs.LastCost() : std::nullopt);
    }
    // The first leg customizes the metric.
    const Clock::time_point customizing = Clock::now();
    {
        std::list<CGraphElement> path;
        legs.RouteOverOverlay(0, path);
    }
    state.counters["customize_ms"] = static_cast<double>(NanosecondsSince(customizing)) / 1e6;
    CLatencySamples samples;
    RouteHash hash;
    size_t queries = 0;
    size_t failed = 0;
    size_t searched = 0;
    size_t differ = 0;
    for (auto _ : state)
    {
        for (size_t leg = 0; leg < legs.Count(); ++leg, ++queries)
        {
            std::list<CGraphElement> path;
            const Clock::time_point start = Clock::now();
            std::optional<EngineLegs::Counts> counts = legs.RouteOverOverlay(leg, path);
            if (!counts && !legs.LastFallback().empty())
            {
                ++searched;
                path.clear();
                counts = legs.Route(leg, path);
            }
            samples.Record(NanosecondsSince(start));
            if (counts)
                hash.Add(path, counts->eta);
            else
                hash.AddFailure();
            failed += !counts;
            const std::optional<double> cost = counts ? legs.LastCost() : std::nullopt;
            if (cost.has_value() != reference[leg].has_value() ||
                (cost && std::abs(*cost - *reference[leg]) > 1e-4 * *reference[leg]))
            {
                ++differ;
            }
        }
    }
    ReportQueries(state, samples, queries, failed);
    state.counters["searched"] = static_cast<double>(searched);
    state.counters["differ"] = static_cast<double>(differ);
    state.counters["overlay_MB"] = static_cast<double>(legs.Overlays().ByteSize()) / 1e6;
    state.SetLabel("routes " + hash.Text());
}

// The OpenStreetMap file of the maps, written into folder when the maps are built in code.
std::filesystem::path OsmFileOf(EMaps which, const std::filesystem::path& folder)
{
    if (const std::optional<ExtractOfMaps> extract = ExtractOf(which))
        return MorvaTest::OsmExtractPath(extract->name);
    const std::filesystem::path file = folder / "grid.osm";
    if (which == kDenseGrid)
        WriteNetworkOsm({&DenseGrid().network}, file);
    else
        WriteNetworkOsm({&Grid().West().network, &Grid().East().network}, file);
    return file;
}

void BM_RoutinoRouteQuery(benchmark::State& state)
{
    const EMaps which = static_cast<EMaps>(state.range(0));
    const RoutedMaps maps(which, static_cast<size_t>(state.range(1)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    std::optional<RoutinoPeer> peer;
    try
    {
        const MorvaTest::TempFolder folder;
        peer.emplace(OsmFileOf(which, folder.Path()),
                     ExtractOf(which) ? RoutinoPeer::EStraightNodes::Pruned : RoutinoPeer::EStraightNodes::Kept);
    }
    catch (const std::exception& error)
    {
        return state.SkipWithError(error.what());
    }
    const auto waypoint = [&](uint32_t junction)
    {
        const Library::LONGPOSITION& at = maps.maps.graph.junctions[junction].position;
        return peer->FindWaypoint(at.lY / 1e5, at.lX / 1e5);
    };
    std::vector<std::pair<RoutinoPeer::Waypoint, RoutinoPeer::Waypoint>> waypoints;
    for (const auto& [from, to] : maps.pairs)
        waypoints.emplace_back(waypoint(from), waypoint(to));
    CLatencySamples samples;
    size_t queries = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (const auto& [from, to] : waypoints)
        {
            ++queries;
            if (!from || !to)
            {
                ++failed;
                continue;
            }
            const Clock::time_point start = Clock::now();
            const bool routed = peer->FastestRoute(*from, *to);
            samples.Record(NanosecondsSince(start));
            failed += !routed;
        }
    }
    ReportQueries(state, samples, queries, failed);
}

void BM_PlainDijkstraRouteQuery(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)), static_cast<size_t>(state.range(1)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    CLatencySamples samples;
    size_t queries = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (const auto& [from, to] : maps.pairs)
        {
            ++queries;
            const Clock::time_point start = Clock::now();
            const Graph::ReferencePath path = Graph::ShortestPath(maps.maps.graph, maps.hours, from, to);
            samples.Record(NanosecondsSince(start));
            failed += !path.Reached();
        }
    }
    ReportQueries(state, samples, queries, failed);
}

// One pass over the pairs is the sample: 1,000 queries on every map; and a short pass of 100 on every extract, which
// the speed guard runs (Benchmarks/speed-guard.txt), the process's CPU time its measure.
void EveryMap(benchmark::internal::Benchmark* benchmark)
{
    for (int maps = kMonaco; maps <= kMoscow; ++maps)
    {
        if (maps != kGridCornerToCorner)
            benchmark->Args({maps, kQueryPairs});
    }
}
// The dense grid's long routes: few, each a whole second or more.
void TheDenseGrid(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({kDenseGrid, kDenseGridPairs});
}
void EveryMapAndTheShortPasses(benchmark::internal::Benchmark* benchmark)
{
    EveryMap(benchmark);
    TheDenseGrid(benchmark);
    for (int maps = kMonaco; maps <= kMoscow; ++maps)
    {
        if (ExtractOf(static_cast<EMaps>(maps)))
            benchmark->Args({maps, kShortPassPairs});
    }
}
BENCHMARK(BM_EngineRouteQuery)
    ->Apply(EveryMapAndTheShortPasses)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_OverlayRouteQuery)
    ->Apply(EveryMap)
    ->Apply(TheDenseGrid)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_RoutinoRouteQuery)
    ->Apply(EveryMap)
    ->Apply(TheDenseGrid)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PlainDijkstraRouteQuery)
    ->Apply(EveryMapAndTheShortPasses)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
}  // namespace
