// One route query at a time over 1,000 seeded pairs of junctions, on the built Monaco, the other extracts of
// Data/osm (Andorra, Krems, north Bayreuth, Liechtenstein, Baltimore, Singapore's bay front, Moscow) and the graded
// grid (two maps of 150 km, CarLegs.h), and over 10 pairs more than 50 km apart on the dense grid of 160,000
// junctions, the car's fastest route: the engine's search as the route constructor runs it
// for one leg (set-up, search and reconstruction), beside Routino through its library over the same roads (the
// OpenStreetMap extract, and the grid written as OpenStreetMap) and the plain Dijkstra over the level-0 graph decoded
// once into arrays; and the same legs over the routing overlay, as the car's executor runs them. Each query's wall
// time is a sample: p50_ns, p99_ns and max_ns are the median, the 99th percentile and the slowest (for the overlay
// and Routino also by the pair's distance, SamplesByLength, and by the process's CPU time, cpu_p50_ns...); the CPU
// column of the engine, the overlay and the plain Dijkstra is the whole process's. The engine's and the overlay's
// labels are a hash of their routes, which a change made only for speed keeps. peak_MB, the process's peak resident
// memory after the queries, is a row's own only in a process of its own (--benchmark_filter): every row holds the
// built maps and their decoded graph, and above them what its router adds (Routino: its database and search).
#include "CarLegs.h"
#include "Library/CLatencySamples.h"
#include "NetworkOsm.h"
#include "RouteHash.h"
#include "RoutinoPeer.h"

#include "Support/Environment/TempFolder.h"
#include "Support/Samples/OsmBlobs.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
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

// The process's CPU time so far: a query's share of it is not lengthened by the other work of a shared machine.
int64_t ProcessNanoseconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return int64_t{spent.tv_sec} * 1000000000 + spent.tv_nsec;
}

void ReportQueries(benchmark::State& state, CLatencySamples& samples, size_t queries, size_t failed)
{
    samples.Report(state);
    state.counters["queries"] = static_cast<double>(queries);
    state.counters["failed"] = static_cast<double>(failed);
}

// The samples by how far apart the pair's junctions lie as the crow flies, for how the time grows with the route:
// under 2 km, 2 to 10, 10 to 50 and over 50 km, reported as "km2_p50_ns", "km10_...", "km50_...", "kmmore_..." (the
// wall time) and "cpu_km2_p50_ns"... (the process's CPU time), with the band's count of queries ("km2_queries"...).
class SamplesByLength
{
public:
    void Record(double airMetres, int64_t wallNanoseconds, int64_t cpuNanoseconds)
    {
        const size_t bucket = airMetres < 2000.0 ? 0 : airMetres < 10000.0 ? 1 : airMetres < 50000.0 ? 2 : 3;
        m_wall[bucket].Record(wallNanoseconds);
        m_cpu[bucket].Record(cpuNanoseconds);
        ++m_counts[bucket];
    }
    void Report(benchmark::State& state)
    {
        static constexpr const char* kPrefixes[] = {"km2_", "km10_", "km50_", "kmmore_"};
        for (size_t bucket = 0; bucket < 4; ++bucket)
        {
            const std::string prefix = kPrefixes[bucket];
            m_wall[bucket].Report(state, prefix);
            m_cpu[bucket].Report(state, "cpu_" + prefix);
            state.counters[prefix + "queries"] = static_cast<double>(m_counts[bucket]);
        }
    }

private:
    CLatencySamples m_wall[4];
    CLatencySamples m_cpu[4];
    size_t m_counts[4] = {};
};

// The process's peak resident memory so far, in MB.
double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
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
    state.counters["peak_MB"] = PeakResidentMegabytes();
    state.SetLabel("routes " + hash.Text());
}

// The same legs over the routing overlay (customized before the first sample), then, for the check, searched over
// the whole graph in the same run: the label counts the legs left to the search over the whole graph ("searched")
// and those whose cost differs from the search's by more than 0.01% ("differ"; "cheaper" counts those the overlay
// routes for less, where the search's coarse levels lost the cheapest way), or, without a route, whose end cut
// off is not the one the car's executor names without the overlay ("named_otherwise"; "no_route" counts the legs
// the overlay answers without one). peak_MB is the process's peak memory when the overlay's legs are done, before
// the check's searches.
void BM_OverlayRouteQuery(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)), static_cast<size_t>(state.range(1)));
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    EngineLegs legs(maps);
    // The first leg customizes the metric.
    const Clock::time_point customizing = Clock::now();
    {
        std::list<CGraphElement> path;
        legs.RouteOverOverlay(0, path);
    }
    state.counters["customize_ms"] = static_cast<double>(NanosecondsSince(customizing)) / 1e6;
    CLatencySamples samples;
    CLatencySamples cpuSamples;
    SamplesByLength byLength;
    RouteHash hash;
    size_t queries = 0;
    size_t failed = 0;
    size_t searched = 0;
    std::vector<std::optional<double>> costs(legs.Count());
    std::vector<std::optional<Routing::CComputeStatus::EResult>> cutOffs(legs.Count());
    for (auto _ : state)
    {
        for (size_t leg = 0; leg < legs.Count(); ++leg, ++queries)
        {
            std::list<CGraphElement> path;
            const Clock::time_point start = Clock::now();
            const int64_t cpuStart = ProcessNanoseconds();
            std::optional<EngineLegs::Counts> counts = legs.RouteOverOverlay(leg, path);
            if (!counts && !legs.LastFallback().empty())
            {
                ++searched;
                path.clear();
                counts = legs.Route(leg, path);
            }
            const int64_t cpuTook = ProcessNanoseconds() - cpuStart;
            cpuSamples.Record(cpuTook);
            const int64_t took = NanosecondsSince(start);
            samples.Record(took);
            byLength.Record(maps.AirMetres(maps.pairs[leg]), took, cpuTook);
            if (counts)
                hash.Add(path, counts->eta);
            else
                hash.AddFailure();
            failed += !counts;
            costs[leg] = counts ? legs.LastCost() : std::nullopt;
            if (!counts && legs.LastFallback().empty())
                cutOffs[leg] = legs.LastResult();
        }
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
    size_t differ = 0;
    size_t cheaper = 0;
    size_t noRoute = 0;
    size_t namedOtherwise = 0;
    for (size_t leg = 0; leg < legs.Count(); ++leg)
    {
        if (cutOffs[leg])
        {
            ++noRoute;
            namedOtherwise += *cutOffs[leg] != legs.ExecutorResult(leg);
        }
        std::list<CGraphElement> path;
        const std::optional<double> reference = legs.Route(leg, path) ? legs.LastCost() : std::nullopt;
        const bool differs = costs[leg].has_value() != reference.has_value() ||
                             (reference && std::abs(*costs[leg] - *reference) > 1e-4 * *reference);
        differ += differs;
        cheaper += differs && costs[leg] && reference && *costs[leg] < *reference;
    }
    ReportQueries(state, samples, queries, failed);
    cpuSamples.Report(state, "cpu_");
    byLength.Report(state);
    state.counters["searched"] = static_cast<double>(searched);
    state.counters["differ"] = static_cast<double>(differ);
    state.counters["cheaper"] = static_cast<double>(cheaper);
    state.counters["no_route"] = static_cast<double>(noRoute);
    state.counters["named_otherwise"] = static_cast<double>(namedOtherwise);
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
    CLatencySamples cpuSamples;
    SamplesByLength byLength;
    size_t queries = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (size_t pair = 0; pair < waypoints.size(); ++pair)
        {
            auto& [from, to] = waypoints[pair];
            ++queries;
            if (!from || !to)
            {
                ++failed;
                continue;
            }
            const Clock::time_point start = Clock::now();
            const int64_t cpuStart = ProcessNanoseconds();
            const bool routed = peer->FastestRoute(*from, *to);
            const int64_t cpuTook = ProcessNanoseconds() - cpuStart;
            cpuSamples.Record(cpuTook);
            const int64_t took = NanosecondsSince(start);
            samples.Record(took);
            byLength.Record(maps.AirMetres(maps.pairs[pair]), took, cpuTook);
            failed += !routed;
        }
    }
    ReportQueries(state, samples, queries, failed);
    cpuSamples.Report(state, "cpu_");
    byLength.Report(state);
    state.counters["peak_MB"] = PeakResidentMegabytes();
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
