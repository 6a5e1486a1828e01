// The car voice instructions on the built Monaco, each beside its baseline in the same run:
//
//   BM_InstructionRun        the car builder's runs every 10 m of the route from the casino to the stadium, the
//                            junctions' announcement state cleared before each pass; forced, as the clock stands
//                            still within the gates after the route's computation
//   BM_InstructionRunFloor   the same places with the reads of a run taken beforehand: the route trace placed and
//                            the next junction found, nothing else (baseline)
//   BM_SideStreetWalk        the side-street count to every junction of that route from the one before it
//   BM_SideStreetRoadWalk    the same stretches walked road by road without asking the map (baseline)

#include "MonacoRoots.h"

#include "Context/Source/ContextEngine/NavigationServicesOfEngine.h"
#include "Navigation/Source/Instructions/CVoiceInstructionsCar.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Position/Source/Position/Location/CLocationBundle.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using NavigationBenchmark::MonacoRoots;
using NavigationBenchmark::RequireRoute;
using NavigationBenchmark::TrajectoryAlong;
using units::length::meter_t;

const Library::LONGPOSITION kFromCasino(742790, 4373960);
const Library::LONGPOSITION kToStadium(741600, 4372800);
constexpr double kStep = 10.0;  // metres between two runs

// The car builder of a drive's engine, with the route and its trajectory.
struct Setup
{
    Setup() : route(RequireRoute(run, {kFromCasino, kToStadium})), trajectory(TrajectoryAlong(run, route))
    {
        services.emplace(Context::NavigationServicesOfEngine(run.Engine().Context(), nullptr));
        builder = std::make_unique<Navigation::CVoiceInstructionsCar>(*services, signals, false);
    }
    // The trace and trajectory of a run at along metres.
    void At(double along)
    {
        run.Engine().Position().SetCurrentRoute(route, along);
        std::unique_ptr<Position::ITrajectory> walk = trajectory->Clone();
        walk->SetPosition(meter_t(along));
        builder->PrepareParams(std::move(walk));
    }

    MonacoRoots roots;
    CDriveRun run{{}};
    std::shared_ptr<Routing::IRoute> route;
    std::shared_ptr<Position::ITrajectory> trajectory;
    std::optional<Navigation::NavigationServices> services;
    Navigation::INavigationSignals signals;
    std::unique_ptr<Navigation::CVoiceInstructionsCar> builder;
};

void BM_InstructionRun(benchmark::State& state)
{
    Setup setup;
    setup.builder->SetAlwaysForced(true);
    int said = 0;
    for (auto _ : state)
    {
        for (size_t p = 0; p < setup.route->PartCount(); ++p)
            setup.route->At(p)->ResetJunctionsFlags();
        for (double along = 0; along < setup.route->Length(); along += kStep)
        {
            setup.At(along);
            Audio::CInstructionData data;
            said += setup.builder->UpdateStatus(data, Position::CLocationBundle()) ? 1 : 0;
        }
    }
    state.counters["said"] = benchmark::Counter(said, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InstructionRun)->Unit(benchmark::kMillisecond);

void BM_InstructionRunFloor(benchmark::State& state)
{
    Setup setup;
    for (auto _ : state)
        for (double along = 0; along < setup.route->Length(); along += kStep)
        {
            setup.At(along);
            const std::shared_ptr<Routing::CRouteTrace> trace = setup.run.Engine().Position().GetCurrentRouteTrace();
            double d = trace->GetDistanceToPartEnd();
            int junction = -1;
            trace->GetValidSectionInfo(int(trace->GetStatus().m_nElementIndex), d, junction);
            benchmark::DoNotOptimize(junction);
        }
}
BENCHMARK(BM_InstructionRunFloor)->Unit(benchmark::kMillisecond);

// From one metre past each junction of the first part to the next.
template <class Walk> void EachStretch(Setup& setup, Walk walk)
{
    const std::shared_ptr<Routing::CTrackWPPartInterface> part = setup.route->At(0);
    for (size_t j = 1; j < part->GetJunctionsCount(); ++j)
    {
        setup.At(part->GetJunctionAt(int(j) - 1)->fromStartDistance + 1.0);
        walk(*part->GetJunctionAt(int(j)));
    }
}

void BM_SideStreetWalk(benchmark::State& state)
{
    Setup setup;
    int streets = 0;
    for (auto _ : state)
        EachStretch(setup,
                    [&](const Routing::CJunctionEntry& junction)
                    {
                        int left = 0, right = 0;
                        double leftAt = 0, rightAt = 0;
                        setup.builder->GetStreetCountToNextJuction(&junction, left, right, leftAt, rightAt);
                        streets += left + right;
                    });
    state.counters["streets"] = benchmark::Counter(streets, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SideStreetWalk)->Unit(benchmark::kMicrosecond);

void BM_SideStreetRoadWalk(benchmark::State& state)
{
    Setup setup;
    for (auto _ : state)
        EachStretch(setup,
                    [&](const Routing::CJunctionEntry& junction)
                    {
                        std::unique_ptr<Position::ITrajectory> walk = setup.trajectory->Clone();
                        walk->SetPosition(meter_t(setup.run.Engine().Position().GetCurrentRouteTrace()
                                                      ->GetDistanceFromRouteStart()));
                        while (walk->CurrentRoad() && walk->CurrentRoad()->GetId() != junction.fromRoadId &&
                               walk->NextRoad())
                            benchmark::DoNotOptimize(walk->CurrentPosition());
                    });
}
BENCHMARK(BM_SideStreetRoadWalk)->Unit(benchmark::kMicrosecond);
}  // namespace
