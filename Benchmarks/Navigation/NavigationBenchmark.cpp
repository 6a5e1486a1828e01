// Navigation on the built Monaco through the drive replay's engine (the whole engine, every analyzer on, the virtual
// clock moved as soon as the engine is idle), beside the baselines of the same run:
//
//   BM_DriveWithEveryAnalyzer  a drive on the route from the casino to the stadium; counter busy_us_per_s, the
//                              engine thread's CPU time per second of the drive, and hops_per_s, the handlers it took
//   BM_EmptyEngineHop          an empty handler run on the engine thread from another, per hop (a baseline)
//   BM_TrajectoryCreate        the position module's trajectory of the vehicle's location to its trajectory, alone
//   BM_DetourReaction          the vehicle leaves the route: counters p50_ms and p95_ms of the wall time from the
//                              recompute's start to the new route navigation follows, and held_ms, the drive time
//                              from the first fix off the route to that route (the hold-offs)
//   BM_RouteSearchFromDetour   the route search alone, from where that new route starts to the stadium (a baseline)

#include "MonacoRoots.h"

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using DriveReplay::CDriveRun;
using DriveReplay::CRouteDriver;
using DriveReplay::DriveEngine;
using Clock = std::chrono::steady_clock;
using NavigationBenchmark::MonacoRoots;
using NavigationBenchmark::RequireRoute;

const Library::LONGPOSITION kCasino(742790, 4373960);
const Library::LONGPOSITION kStadium(741600, 4372800);
const Library::LONGPOSITION kOffRoute(741950, 4374150);

// CPU time of the engine thread so far.
std::chrono::nanoseconds EngineCpuTime()
{
    timespec spent{};
    DriveEngine::OnEngine([&] { clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent); });
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

void BM_DriveWithEveryAnalyzer(benchmark::State& state)
{
    const MonacoRoots roots;
    double busyMicroseconds = 0.0;
    double hops = 0.0;
    double seconds = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        CDriveRun run({});
        const auto route = RequireRoute(run, {kCasino, kStadium});
        run.Navigate(route);
        CRouteDriver driver({{route, std::nullopt}});
        const int64_t start = run.Now();
        const uint64_t handlers = Root::CSingleton<Library::CDispatcher>::ref().JobCounter();
        const std::chrono::nanoseconds before = EngineCpuTime();
        state.ResumeTiming();
        run.Drive(driver);
        state.PauseTiming();
        busyMicroseconds += std::chrono::duration<double, std::micro>(EngineCpuTime() - before).count();
        hops += static_cast<double>(Root::CSingleton<Library::CDispatcher>::ref().JobCounter() - handlers);
        seconds += static_cast<double>(run.Now() - start) / 1000.0;
        state.ResumeTiming();
    }
    state.counters["busy_us_per_s"] = busyMicroseconds / seconds;
    state.counters["hops_per_s"] = hops / seconds;
}
BENCHMARK(BM_DriveWithEveryAnalyzer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyEngineHop(benchmark::State& state)
{
    const MonacoRoots roots;
    CDriveRun run({});
    for (auto _ : state)
        DriveEngine::OnEngine([] {});
}
BENCHMARK(BM_EmptyEngineHop)->Unit(benchmark::kMicrosecond);

void BM_TrajectoryCreate(benchmark::State& state)
{
    const MonacoRoots roots;
    CDriveRun run({});
    const auto route = RequireRoute(run, {kCasino, kStadium});
    run.Navigate(route);
    // Halfway along the route, where the analyzers would make theirs.
    CRouteDriver driver({{route, 40.0}, {nullptr, std::nullopt}});
    run.Drive(driver);
    const Position::CLocationBundle location = run.Engine().Position().GetLocation();
    for (auto _ : state)
    {
        Position::Trajectory::TrajectoryFuture trajectory =
            run.Engine().Position().Trajectories().Create(Position::Trajectory::Policy::Incremental, location);
        trajectory.Wait();
        benchmark::DoNotOptimize(trajectory.GetValue());
    }
}
BENCHMARK(BM_TrajectoryCreate)->Unit(benchmark::kMicrosecond);

// When the recompute started and when navigation took up the route it found, on the wall clock.
class Reaction : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    Reaction(Routing::ISDKRouting& routing, Navigation::CSDKNavigation& navigation)
    {
        routing.RecomputeStarted.connect(this, &Reaction::Started);
        navigation.m_currentRouteChanged.connect(this, &Reaction::RouteChanged);
    }

    void Started(std::shared_ptr<Routing::IRouteID>)
    {
        if (!started)
            started = Clock::now();
    }
    void RouteChanged(std::shared_ptr<Routing::IRoute> route)
    {
        if (started && !newRoute && route)
        {
            taken = Clock::now();
            newRoute = route;
        }
    }

    std::optional<Clock::time_point> started;
    Clock::time_point taken;
    std::shared_ptr<Routing::IRoute> newRoute;
};

// The Monaco detour: 40 s on the route, 30 s on a road that leaves it, then on whatever route navigation follows.
struct Detour
{
    double reactionMilliseconds = 0.0;
    double heldMilliseconds = 0.0;
    Library::LONGPOSITION newStart;
};

Detour DriveTheDetour()
{
    CDriveRun run({});
    const auto route = RequireRoute(run, {kCasino, kStadium});
    auto turn = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
    turn->MoveByDist(350.0, false);
    const auto detour = RequireRoute(run, {turn->GetPosition(false).l(), kOffRoute});
    run.Navigate(route);
    Reaction reaction(run.Engine().Routing(), run.Engine().Navigation());
    CRouteDriver driver({{route, 35.0}, {detour, 25.0, true}, {nullptr, std::nullopt}});
    run.Drive(driver);
    if (!reaction.newRoute)
        throw std::runtime_error("no recompute: " + run.Log().Text());
    Detour result;
    result.reactionMilliseconds = std::chrono::duration<double, std::milli>(reaction.taken - *reaction.started).count();
    const auto timeOf = [](const std::string& line) { return std::stoll(line.substr(2, line.find(' ') - 2)); };
    int64_t firstOff = -1;
    for (const std::string& line : run.Log().Lines())
    {
        if (firstOff < 0 && line.find(" fix ") != std::string::npos && line.find(" off") != std::string::npos)
            firstOff = timeOf(line);
        if (firstOff >= 0 && line.find(" route R2 ") != std::string::npos)
        {
            result.heldMilliseconds = static_cast<double>(timeOf(line) - firstOff);
            break;
        }
    }
    Routing::CRouteTrace start(reaction.newRoute, 0, 0);
    start.ResetToStart();
    result.newStart = start.GetPosition(false).l();
    return result;
}

double Quantile(std::vector<double> samples, double quantile)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(quantile * static_cast<double>(samples.size() - 1))];
}

void BM_DetourReaction(benchmark::State& state)
{
    const MonacoRoots roots;
    std::vector<double> reactions;
    double held = 0.0;
    for (auto _ : state)
    {
        const Detour detour = DriveTheDetour();
        reactions.push_back(detour.reactionMilliseconds);
        held = detour.heldMilliseconds;
    }
    state.counters["p50_ms"] = Quantile(reactions, 0.5);
    state.counters["p95_ms"] = Quantile(reactions, 0.95);
    state.counters["held_ms"] = held;
}
BENCHMARK(BM_DetourReaction)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RouteSearchFromDetour(benchmark::State& state)
{
    const MonacoRoots roots;
    const Library::LONGPOSITION start = DriveTheDetour().newStart;
    CDriveRun run({});
    std::vector<double> searches;
    for (auto _ : state)
    {
        const Clock::time_point begin = Clock::now();
        benchmark::DoNotOptimize(RequireRoute(run, {start, kStadium}));
        searches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
    }
    state.counters["p50_ms"] = Quantile(searches, 0.5);
    state.counters["p95_ms"] = Quantile(searches, 0.95);
}
BENCHMARK(BM_RouteSearchFromDetour)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
