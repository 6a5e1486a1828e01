// The fixed cost of a route query: 1,000 seeded pairs of positions under 1 km apart (a few tens of metres off a
// junction each) on the built Monaco, the other extracts of Data/osm and the graded grid, each queried as a user's
// route is: the ends bound to their roads (the road locator, then the nearest reachable points and the waypoints),
// the car search set up (its backward search from the target included) and the search run, the maps' compact
// graphs built beforehand (graph_kB, road_index_kB and graph_files_kB their memory and the maps' graph files). Each
// phase's wall time per query is a sample (locate_ the roads, reach_ the reachable points and waypoints, bind_ both,
// setup_, search_ and the total: p50_ns, p99_ns, max_ns). The label hashes the bound roads and points and the
// routes, which a change made only for speed keeps.
#include "CarLegs.h"
#include "Library/CLatencySamples.h"
#include "RouteHash.h"

#include "Routing/Source/Routing/Common/NearestReachablePoint/NearestReachablePoint.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <list>
#include <random>
#include <vector>

namespace
{
using namespace RoutingBenchmark;
using Clock = std::chrono::steady_clock;

constexpr size_t kShortPairs = 1000;
constexpr double kShortMetres = 1000.0;
constexpr int32_t kOffRoad = 30;  // position units (1e-5 degree) at most off the junction, each way

using Positions = std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>>;

// Seeded pairs of reachable junctions under kShortMetres apart, each end moved a little off its junction.
Positions ShortPairs(const RoutedMaps& maps)
{
    const Graph::DecodedRoadGraph& graph = maps.maps.graph;
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int32_t> off(-kOffRoad, kOffRoad);
    Positions pairs;
    for (size_t tries = 0; pairs.size() < kShortPairs && tries < 4 * kShortPairs; ++tries)
    {
        const uint32_t from = random() % graph.JunctionCount();
        const Library::LONGPOSITION& at = graph.junctions[from].position;
        std::vector<uint32_t> near;
        for (uint32_t to = 0; at.IsValid() && to < graph.JunctionCount(); ++to)
        {
            const Library::LONGPOSITION& other = graph.junctions[to].position;
            if (to != from && other.IsValid() && Library::Geometry::HaversineDistance(at, other) < kShortMetres)
                near.push_back(to);
        }
        if (near.empty())
            continue;
        const uint32_t to = near[random() % near.size()];
        if (!Graph::ShortestPath(graph, maps.hours, from, to).Reached())
            continue;
        const auto moved = [&](const Library::LONGPOSITION& p)
        {
            const int32_t dx = off(random);
            return Library::LONGPOSITION(p.lX + dx, p.lY + off(random));
        };
        const Library::LONGPOSITION a = moved(at);
        pairs.emplace_back(a, moved(graph.junctions[to].position));
    }
    return pairs;
}

int64_t NanosecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
}

void FoldRequest(RouteHash& hash, const Routing::CComputeRequest& request)
{
    const auto& road = request.GetNAPRoad();
    std::list<CGraphElement> bound(1);
    if (road)
    {
        bound.front().m_nRoadOffset = road->GetOldId();
        bound.front().SetIso(road->GetIso());
    }
    hash.Add(bound, request.GetNAPPosition().lX ^ (request.GetNAPPosition().lY << 1));
}

void BM_EngineShortRouteQuery(benchmark::State& state)
{
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)), 0, {Context::EModule::Routing});
    const Positions pairs = ShortPairs(maps);
    if (pairs.empty())
        return state.SkipWithError("the maps did not load");
    // The maps' compact graphs are in place before the clock runs; their memory and that of their road indexes is
    // counted beside the maps' graph files.
    double graphBytes = 0.0;
    double indexBytes = 0.0;
    double fileBytes = 0.0;
    for (const auto& [code, build] : BuildsOf(static_cast<EMaps>(state.range(0))))
    {
        Library::CFuture<MapReader::CompactGraphs::MapGraphsPtr> built =
            maps.maps.Engine().CompactGraphs().Get(Library::CIso(code.c_str()));
        if (built.WaitFor(std::chrono::minutes(2)) != Library::EFutureStatus::Ready)
            return state.SkipWithError("the compact graphs were not built in time");
        const MapReader::CompactGraphs::MapGraphsPtr graphs = built.GetValue();
        if (!graphs)
            return state.SkipWithError("the maps have no compact graphs");
        graphBytes += static_cast<double>(graphs->ByteSize());
        indexBytes += graphs->roads ? static_cast<double>(graphs->roads->ByteSize()) : 0.0;
        fileBytes += static_cast<double>(graphs->graphFileBytes);
    }
    RouteCompute::MapReaderServiceProvider provider(maps.maps.RoutingMaps());
    CLatencySamples locate, reach, bind, setup, search, total;
    RouteHash hash;
    size_t queries = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (const auto& [from, to] : pairs)
        {
            ++queries;
            Routing::CRouteComputeSettings settings = FastestCar();
            const Clock::time_point start = Clock::now();
            const std::vector<Routing::CComputeRequest> asked{
                Routing::CComputeRequest::CreateFromPosition(from, Routing::CarBasic, Routing::Exact),
                Routing::CComputeRequest::CreateFromPosition(to, Routing::CarBasic, Routing::Exact)};
            const Clock::time_point located = Clock::now();
            if (!asked[0].GetSnappedRoad() || !asked[1].GetSnappedRoad())
            {
                ++failed;
                hash.AddFailure();
                continue;
            }
            const std::vector<Routing::CComputeRequest> requests =
                RouteCompute::NearestReachablePoint::AddArtificialReachableWaypoints(provider, asked,
                                                                                     settings.m_routingSettings);
            const auto begin = RouteCompute::Track::CWaypoint::Create(provider, requests.front(), settings);
            const auto end = RouteCompute::Track::CWaypoint::Create(provider, requests.back(), settings);
            const Clock::time_point bound = Clock::now();
            Routing::CAvoids avoids;
            Routing::CComputeStatus status(nullptr, {});
            RouteCompute::Car::CRoutingCar car(status, provider, begin.get(), end.get(), avoids, settings, false, {},
                                               static_cast<int>(requests.front().GetStartTime()),
                                               [](const Routing::CRouteComputeSettings&)
                                               { return Library::MakeReadyFuture(std::list<CRoadAvoid>()); });
            const Clock::time_point setUp = Clock::now();
            std::list<CGraphElement> path;
            uint32_t visited = 0;
            int32_t arrival = 0;
            const bool routed = car.ComputeMinPath(path, visited, arrival);
            const Clock::time_point searched = Clock::now();
            locate.Record(NanosecondsBetween(start, located));
            reach.Record(NanosecondsBetween(located, bound));
            bind.Record(NanosecondsBetween(start, bound));
            setup.Record(NanosecondsBetween(bound, setUp));
            search.Record(NanosecondsBetween(setUp, searched));
            total.Record(NanosecondsBetween(start, searched));
            for (const Routing::CComputeRequest& request : requests)
                FoldRequest(hash, request);
            // The departure is the clock's now, so the route alone, without its time.
            if (routed)
                hash.Add(path, 0);
            else
                hash.AddFailure();
            failed += !routed;
        }
    }
    locate.Report(state, "locate_");
    reach.Report(state, "reach_");
    bind.Report(state, "bind_");
    setup.Report(state, "setup_");
    search.Report(state, "search_");
    total.Report(state);
    state.counters["graph_kB"] = graphBytes / 1000.0;
    state.counters["road_index_kB"] = indexBytes / 1000.0;
    state.counters["graph_files_kB"] = fileBytes / 1000.0;
    state.counters["queries"] = static_cast<double>(queries);
    state.counters["failed"] = static_cast<double>(failed);
    state.SetLabel("ends and routes " + hash.Text());
}

// One pass over the pairs is the sample: 1,000 queries.
BENCHMARK(BM_EngineShortRouteQuery)
    ->DenseRange(kMonaco, kGridPairs)
    ->DenseRange(kAndorra, kNorthBayreuth)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}  // namespace
