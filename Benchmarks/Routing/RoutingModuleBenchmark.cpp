// The whole route computation through the routing module, from the compute request to the routes signal: the car's
// fastest route between the fixed junction pairs of the built Monaco and of the graded grid (CarLegs.h), the same
// requests that BM_EngineFastestCar (RouteSearchBenchmark.cpp) hands to the route search alone, its baseline in the
// same run. The module adds the nearest reachable points, the artificial ends, the route's geometry and junctions,
// the hop to the route compute pool and the signals' hop to the engine dispatcher; the ratio of the two times is
// the cost of all that (the goal is at most 1.3).
#include "CarLegs.h"
#include "RouteSignal.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
using namespace RoutingBenchmark;

Routing::CRoutingSettings ModuleSettings()
{
    Routing::CRoutingSettings settings = FastestCar().m_routingSettings;
    settings.m_bComputeAlternatives = false;
    return settings;
}

void BM_RoutingModule(benchmark::State& state)
{
    // The engine with the routing module and its own route compute pool, for the time of one case.
    const RoutedMaps maps(static_cast<EMaps>(state.range(0)), kPairs, {Context::EModule::Routing});
    if (maps.pairs.empty())
        return state.SkipWithError("the maps did not load");
    const EngineLegs legs(maps);
    const Routing::CRoutingSettings settings = ModuleSettings();
    Routing::ISDKRouting& routing = maps.maps.Engine().Routing();
    size_t routes = 0;
    size_t failed = 0;
    for (auto _ : state)
    {
        for (size_t leg = 0; leg < legs.Count(); ++leg, ++routes)
        {
            const Routing::IRoutingSignals::Id id = routing.NewComputeId(nullptr);
            RouteSignal signal(routing, id);
            const auto& [from, to] = legs.Requests(leg);
            routing.Compute(id, {from, to}, settings);
            failed += !signal.Wait();
        }
    }
    state.counters["routes"] = static_cast<double>(routes);
    state.counters["failed"] = static_cast<double>(failed);
}

BENCHMARK(BM_RoutingModule)->DenseRange(kMonaco, kGridCornerToCorner)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
