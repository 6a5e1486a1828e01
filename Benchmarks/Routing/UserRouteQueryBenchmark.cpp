// The route query a user makes, whole, as the host's route command makes it: both ends bound to their roads by
// position (CComputeRequest::CreateFromPosition, through the search module's road locator), the route computed by
// the routing module and built (NewComputeId and Compute, to PrimaryComputeFinished on the engine dispatcher: the
// nearest reachable points, the car executor's search, the artificial ends, the geometry and the junctions), one
// query at a time with the engine's default car settings; on every extract of Data/osm and on the dense grid of
// 160,000 junctions, by the length of the route (PairsByLength.h), beside the plain Dijkstra over the same pairs.
// The speed guard runs these (Benchmarks/speed-guard.txt).
//
//   BM_UserRouteQuery/MAPS   one engine, its compact graphs built before the clock runs; nine rounds, each a pass
//                            over each band's pairs and one of the plain Dijkstra over the decoded level-0 graph
//                            (again and again for at least 20 ms): counters BAND_ms and plain_BAND_ms, the lowest
//                            process CPU time of a pass of each (load on the machine only ever adds to a time);
//                            the label the routes' metres by band, which a change made only for speed keeps
//   BM_UserRouteMemory/MAPS  one pass over every band's pairs in a fresh engine, its maps loaded and their graphs
//                            built within the pass: peak_MB, the process's peak resident set above what it held
//                            before the engine was made, beside maps_MB, the bytes of the maps' files (its floor)
#include "PairsByLength.h"
#include "RouteSignal.h"

#include "Library/PeakMemory.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace RoutingBenchmark;

// Position units (1e-5 degree) the user's ends lie off their junctions, north and east: a tap beside a road.
constexpr int32_t kOffJunction = 5;

using Ends = std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>>;

Ends EndsOf(const PairsByLength& drawn, const Pairs& pairs)
{
    const auto off = [&](uint32_t junction)
    {
        const Library::LONGPOSITION& at = drawn.graph.junctions[junction].position;
        return Library::LONGPOSITION(at.lX + kOffJunction, at.lY + kOffJunction);
    };
    Ends ends;
    for (const auto& [from, to] : pairs)
        ends.emplace_back(off(from), off(to));
    return ends;
}

// The settings an application routes a car with: the engine's defaults, offline, the fastest route, no
// alternatives (the host's route command's).
Routing::CRoutingSettings UserSettings()
{
    Routing::CRoutingSettings settings(/*useDefaults=*/true);
    settings.m_eService = Routing::Offline;
    settings.m_eVehicle = Routing::CarBasic;
    settings.m_eRouteComputeType = Routing::Fastest;
    settings.m_bComputeAlternatives = false;
    return settings;
}

// The engine a user's route query runs in: the routing module with the search module, whose road locator binds
// the ends, over the map set.
class UserEngine
{
public:
    explicit UserEngine(EMaps which)
        : m_which(which),
          m_maps(BuildsOf(which), {Context::EModule::Routing}, LoadedRoadMaps::ELevel0::NotDecoded)
    {
    }

    bool Loaded() const { return m_maps.Loaded(); }

    // Every map's compact graphs, which the first route would build; false when one is not built.
    bool BuildGraphs() const
    {
        for (const auto& [code, build] : BuildsOf(m_which))
        {
            Library::CFuture<MapReader::CompactGraphs::MapGraphsPtr> built =
                m_maps.Engine().CompactGraphs().Get(Library::CIso(code.c_str()));
            if (built.WaitFor(std::chrono::minutes(2)) != Library::EFutureStatus::Ready || !built.GetValue())
                return false;
        }
        return true;
    }

    // The route's metres, or none when an end is on no road or no route was found.
    std::optional<double> Route(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to) const
    {
        const std::vector<Routing::CComputeRequest> requests{
            Routing::CComputeRequest::CreateFromPosition(from, Routing::CarBasic, Routing::Exact),
            Routing::CComputeRequest::CreateFromPosition(to, Routing::CarBasic, Routing::Exact)};
        if (!requests[0].GetSnappedRoad() || !requests[1].GetSnappedRoad())
            return std::nullopt;
        Routing::ISDKRouting& routing = m_maps.Engine().Routing();
        const Routing::IRoutingSignals::Id id = routing.NewComputeId(nullptr);
        RouteSignal signal(routing, id);
        routing.Compute(id, requests, m_settings);
        const Routing::IRoutingSignals::Route route = signal.Wait();
        if (!route)
            return std::nullopt;
        return route->Length();
    }

private:
    const EMaps m_which;
    const LoadedRoadMaps m_maps;
    const Routing::CRoutingSettings m_settings = UserSettings();
};

// Routes every pair of ends; the metres of the routes found and the count of those not found.
std::pair<double, size_t> RouteAll(const UserEngine& engine, const Ends& ends)
{
    double metres = 0.0;
    size_t failed = 0;
    for (const auto& [from, to] : ends)
    {
        const std::optional<double> length = engine.Route(from, to);
        metres += length.value_or(0.0);
        failed += !length;
    }
    return {metres, failed};
}

constexpr int kRounds = 9;
constexpr double kPlainPassMilliseconds = 20.0;

double ProcessMilliseconds()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

// The plain Dijkstra over the pairs, the summed metres of its paths.
double PlainPass(const PairsByLength& drawn, const Pairs& pairs)
{
    double metres = 0.0;
    for (const auto& [from, to] : pairs)
        metres += Graph::ShortestPath(drawn.graph, drawn.hours, from, to).length;
    return metres;
}

void BM_UserRouteQuery(benchmark::State& state)
{
    const EMaps which = static_cast<EMaps>(state.range(0));
    const PairsByLength& drawn = DrawnPairs(which);
    const UserEngine engine(which);
    if (!engine.Loaded() || !engine.BuildGraphs())
        return state.SkipWithError("the maps did not load");
    std::array<double, kRouteLengths> lowest;
    std::array<double, kRouteLengths> plainLowest;
    lowest.fill(std::numeric_limits<double>::infinity());
    plainLowest.fill(std::numeric_limits<double>::infinity());
    std::array<std::pair<double, size_t>, kRouteLengths> routed{};
    std::array<int, kRouteLengths> plainRepeats{};
    for (auto _ : state)
    {
        for (int round = 0; round < kRounds; ++round)
        {
            for (int band = 0; band < kRouteLengths; ++band)
            {
                const Pairs& pairs = drawn.pairs[band];
                if (pairs.size() < kLengthBands[band].pairs)
                    continue;
                const Ends ends = EndsOf(drawn, pairs);
                const double start = ProcessMilliseconds();
                routed[band] = RouteAll(engine, ends);
                lowest[band] = std::min(lowest[band], ProcessMilliseconds() - start);
                // As many plain passes as fill kPlainPassMilliseconds in the first round, as many in every round after.
                const double plainStart = ProcessMilliseconds();
                int repeats = 0;
                while (round == 0 ? ProcessMilliseconds() - plainStart < kPlainPassMilliseconds || repeats == 0
                                  : repeats < plainRepeats[band])
                {
                    benchmark::DoNotOptimize(PlainPass(drawn, pairs));
                    ++repeats;
                }
                plainRepeats[band] = repeats;
                plainLowest[band] = std::min(plainLowest[band], (ProcessMilliseconds() - plainStart) / repeats);
            }
        }
    }
    std::string label = "routes";
    for (int band = 0; band < kRouteLengths; ++band)
    {
        if (std::isinf(lowest[band]))
            continue;
        const std::string name = kLengthBands[band].name;
        state.counters[name + "_ms"] = lowest[band];
        state.counters["plain_" + name + "_ms"] = plainLowest[band];
        state.counters[name + "_failed"] = static_cast<double>(routed[band].second);
        char metres[64];
        std::snprintf(metres, sizeof metres, " %s %.0f m", name.c_str(), routed[band].first);
        label += metres;
    }
    state.SetLabel(label);
}

void BM_UserRouteMemory(benchmark::State& state)
{
    const EMaps which = static_cast<EMaps>(state.range(0));
    const PairsByLength& drawn = DrawnPairs(which);
    Ends ends;
    for (const Pairs& pairs : drawn.pairs)
    {
        const Ends band = EndsOf(drawn, pairs);
        ends.insert(ends.end(), band.begin(), band.end());
    }
    double mapBytes = 0.0;
    for (const auto& [code, build] : BuildsOf(which))
    {
        for (const auto& [kind, bytes] : build.folder.files.files)
            mapBytes += static_cast<double>(bytes.size());
    }
    double peakBytes = 0.0;
    for (auto _ : state)
    {
        const PeakMemory mark;
        {
            const UserEngine engine(which);
            if (!engine.Loaded())
                return state.SkipWithError("the maps did not load");
            RouteAll(engine, ends);
            peakBytes = mark.PeakAboveMarkBytes();
        }
    }
    state.counters["routes"] = static_cast<double>(ends.size());
    state.counters["peak_MB"] = peakBytes / 1e6;
    state.counters["maps_MB"] = mapBytes / 1e6;
}

// Each extract of Data/osm and the dense grid.
void EveryExtractAndTheDenseGrid(benchmark::internal::Benchmark* benchmark)
{
    for (int maps = kMonaco; maps <= kDenseGrid; ++maps)
    {
        if (ExtractOf(static_cast<EMaps>(maps)) || maps == kDenseGrid)
            benchmark->Arg(maps);
    }
}
BENCHMARK(BM_UserRouteQuery)->Apply(EveryExtractAndTheDenseGrid)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserRouteMemory)->Apply(EveryExtractAndTheDenseGrid)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
