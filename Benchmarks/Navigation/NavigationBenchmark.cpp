// Navigation on the built Monaco through the drive replay's engine (the whole engine, every analyzer on, the virtual
// clock moved as soon as the engine is idle), beside the baselines of the same run:
//
//   BM_DriveWithEveryAnalyzer  a drive on the route from the casino to the stadium; counter busy_us_per_s, the
//                              engine thread's CPU time per second of the drive, and hops_per_s, the handlers it took
//   BM_EmptyEngineHop          an empty handler run on the engine thread from another, per hop (a baseline)
//   BM_TrajectoryCreate        the position module's trajectory of the vehicle's location, made alone
//   BM_FixWithNavigation       the same drive: counters p50_us and p99_us of the wall time per fix from its hand-over
//                              to the position source until the engine is idle
//   BM_FixPositionAlone        the same fixes with no navigation module, the position module alone following the
//                              route (the baseline)
//   BM_NavigatedDriveMemory    the same drive with navigation in a fresh engine: peak_MB, the peak resident set
//                              above what the process held before, beside maps_MB, the bytes of the maps' files
//   BM_DetourReaction          the vehicle leaves the route, at each of several places onto another road: counters
//                              p50_ms and p95_ms of the wall time from the recompute's start (the fix that asked
//                              for it through navigation's slots) to the new route navigation follows, and held_min_ms/held_max_ms, the drive time from the first fix off
//                              the route to that route (the hold-offs)
//   BM_RouteSearchFromDetour   the route search alone, from where each new route starts to the stadium (a baseline)

#include "Navigation/MonacoRoots.h"

#include "MonacoRoots.h"

#include "Library/PeakMemory.h"

#include "DriveReplay/DriveEngine.h"
#include "DriveReplay/DriveRun.h"
#include "DriveReplay/RouteDriver.h"

#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/System/Sigslot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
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

// CPU time of the whole process so far: the engine thread and the pools it hands work to.
std::chrono::nanoseconds ProcessCpuTime()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

double Quantile(std::vector<double> samples, double quantile)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(quantile * static_cast<double>(samples.size() - 1))];
}

void BM_DriveWithEveryAnalyzer(benchmark::State& state)
{
    const MonacoRoots roots;
    double busyMicroseconds = 0.0;
    double processMicroseconds = 0.0;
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
        Library::CDispatcher& dispatcher = run.Engine().Context().Dispatcher();
        const uint64_t handlers = dispatcher.JobCounter();
        const std::chrono::nanoseconds before = EngineCpuTime();
        const std::chrono::nanoseconds processBefore = ProcessCpuTime();
        state.ResumeTiming();
        run.Drive(driver);
        state.PauseTiming();
        busyMicroseconds += std::chrono::duration<double, std::micro>(EngineCpuTime() - before).count();
        processMicroseconds += std::chrono::duration<double, std::micro>(ProcessCpuTime() - processBefore).count();
        hops += static_cast<double>(dispatcher.JobCounter() - handlers);
        seconds += static_cast<double>(run.Now() - start) / 1000.0;
        state.ResumeTiming();
    }
    // The engine thread's share and the process's: the analyzers' work runs on pools.
    state.counters["busy_us_per_s"] = busyMicroseconds / seconds;
    state.counters["process_us_per_s"] = processMicroseconds / seconds;
    state.counters["hops_per_s"] = hops / seconds;
}
BENCHMARK(BM_DriveWithEveryAnalyzer)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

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
        Position::Trajectory::TrajectoryFuture trajectory = run.Engine().Position().Trajectories().Create(
            Position::Trajectory::Policy::Incremental, location);
        trajectory.Wait();
        benchmark::DoNotOptimize(trajectory.GetValue());
    }
}
BENCHMARK(BM_TrajectoryCreate)->Unit(benchmark::kMicrosecond);

// The wall time of each fix from its hand-over to the engine's idle, over one drive from the casino to the stadium
// on the route, with navigation (every analyzer on) or the position module alone following the same route.
void FixCosts(benchmark::State& state, bool navigation)
{
    const MonacoRoots roots;
    std::vector<double> costs;
    for (auto _ : state)
    {
        CDriveRun::Options options;
        options.navigation = navigation;
        options.keepFixCosts = true;
        CDriveRun run(options);
        const auto route = RequireRoute(run, {kCasino, kStadium});
        run.Navigate(route);
        CRouteDriver driver({{route, std::nullopt}});
        run.Drive(driver);
        for (const std::chrono::nanoseconds cost : run.FixCosts())
            costs.push_back(std::chrono::duration<double, std::micro>(cost).count());
    }
    state.counters["fixes"] = static_cast<double>(costs.size());
    state.counters["p50_us"] = Quantile(costs, 0.5);
    state.counters["p99_us"] = Quantile(costs, 0.99);
}

void BM_FixWithNavigation(benchmark::State& state)
{
    FixCosts(state, true);
}
BENCHMARK(BM_FixWithNavigation)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

void BM_FixPositionAlone(benchmark::State& state)
{
    FixCosts(state, false);
}
BENCHMARK(BM_FixPositionAlone)->Unit(benchmark::kMillisecond)->Iterations(5)->MeasureProcessCPUTime();

// The peak memory of the navigated drive: the engine made, the route computed and the drive from the casino to the
// stadium navigated with every analyzer on, in one pass; peak_MB above what the process held before, beside the
// bytes of the maps' files (maps_MB, its floor).
void BM_NavigatedDriveMemory(benchmark::State& state)
{
    const MonacoRoots roots;
    double mapBytes = 0.0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MorvaTest::DefaultMapsFolder()))
        mapBytes += entry.is_regular_file() ? static_cast<double>(entry.file_size()) : 0.0;
    double peakBytes = 0.0;
    for (auto _ : state)
    {
        const PeakMemory mark;
        {
            CDriveRun run({});
            const auto route = RequireRoute(run, {kCasino, kStadium});
            run.Navigate(route);
            CRouteDriver driver({{route, std::nullopt}});
            run.Drive(driver);
            peakBytes = mark.PeakAboveMarkBytes();
        }
    }
    state.counters["peak_MB"] = peakBytes / 1e6;
    state.counters["maps_MB"] = mapBytes / 1e6;
}
BENCHMARK(BM_NavigatedDriveMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// When the recompute started and when navigation took up the route it found, on the wall clock. The routing module
// posts its start signal from the job's worker, so on few cores the engine thread may see it only once the search is
// over: the start is the moment the fix that asked for it had been through navigation's slots (each fix of a detour
// drive asks, the first after the hold-offs is heard).
class Reaction : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    Reaction(Position::ISDKPosition& position, Routing::ISDKRouting& routing, Navigation::CSDKNavigation& navigation)
    {
        position.m_locationUpdated.connect(this, &Reaction::Fix);
        routing.RecomputeStarted.connect(this, &Reaction::Started);
        navigation.m_currentRouteChanged.connect(this, &Reaction::RouteChanged);
    }

    void Fix(const Position::CLocationBundle&) { lastFix = Clock::now(); }
    void Started(std::shared_ptr<Routing::IRouteID>)
    {
        if (!started)
            started = lastFix;
    }
    void RouteChanged(std::shared_ptr<Routing::IRoute> route)
    {
        if (started && !newRoute && route)
        {
            taken = Clock::now();
            newRoute = route;
        }
    }

    Clock::time_point lastFix;
    std::optional<Clock::time_point> started;
    Clock::time_point taken;
    std::shared_ptr<Routing::IRoute> newRoute;
};

// A way of leaving the route from the casino to the stadium: this far along it, onto the road towards a place off it.
struct DetourScenario
{
    double turnMetres;
    Library::LONGPOSITION towards;
};
const DetourScenario kDetours[] = {
    {350.0, kOffRoute},                               // Boulevard des Moulins, north-west
    {800.0, Library::LONGPOSITION(742600, 4373500)},  // Avenue d'Ostende, towards the port
    {1050.0, Library::LONGPOSITION(742300, 4373300)}, // before Sainte-Dévote, towards the old town
    {2100.0, Library::LONGPOSITION(741600, 4373300)}, // Fontvieille, back north
};

struct Detour
{
    double reactionMilliseconds = 0.0;
    double heldMilliseconds = 0.0;
    Library::LONGPOSITION newStart;
};

// On the route to the turn, on the road that leaves it until navigation follows another route, then on that.
Detour DriveTheDetour(const DetourScenario& scenario)
{
    CDriveRun run({});
    const auto route = RequireRoute(run, {kCasino, kStadium});
    auto turn = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
    turn->MoveByDist(scenario.turnMetres, false);
    const auto detour = RequireRoute(run, {turn->GetPosition(false).l(), scenario.towards});
    run.Navigate(route);
    Reaction reaction(run.Engine().Position(), run.Engine().Routing(), run.Engine().Navigation());
    // Driven a little short of the turn, so that the road off the route is picked up where it leaves.
    const double toTurn = scenario.turnMetres / (route->Length() / route->Duration()) * 0.9;
    CRouteDriver driver({{route, toTurn}, {detour, 60.0, true}, {nullptr, std::nullopt}});
    run.Drive(driver);
    if (!reaction.newRoute)
        throw std::runtime_error("no recompute at " + std::to_string(scenario.turnMetres) + " m: " + run.Log().Text());
    Detour result;
    result.reactionMilliseconds = std::chrono::duration<double, std::milli>(reaction.taken - *reaction.started).count();
    const auto timeOf = [](const std::string& line) { return std::stoll(line.substr(2, line.find(' ') - 2)); };
    int64_t firstOff = -1;
    int64_t lastFix = -1;
    for (const std::string& line : run.Log().Lines())
    {
        const bool fix = line.find(" fix ") != std::string::npos;
        lastFix = fix ? timeOf(line) : lastFix;
        if (firstOff < 0 && fix && line.find(" off") != std::string::npos)
            firstOff = timeOf(line);
        if (line.find(" recompute begin ") != std::string::npos && timeOf(line) != lastFix)
            throw std::runtime_error("a recompute began between fixes: " + line);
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

// Every detour scenario in each iteration.
void BM_DetourReaction(benchmark::State& state)
{
    const MonacoRoots roots;
    std::vector<double> reactions;
    double heldMin = std::numeric_limits<double>::max();
    double heldMax = 0.0;
    for (auto _ : state)
        for (const DetourScenario& scenario : kDetours)
        {
            const Detour detour = DriveTheDetour(scenario);
            reactions.push_back(detour.reactionMilliseconds);
            heldMin = std::min(heldMin, detour.heldMilliseconds);
            heldMax = std::max(heldMax, detour.heldMilliseconds);
        }
    state.counters["scenarios"] = static_cast<double>(std::size(kDetours));
    state.counters["p50_ms"] = Quantile(reactions, 0.5);
    state.counters["p95_ms"] = Quantile(reactions, 0.95);
    state.counters["held_min_ms"] = heldMin;
    state.counters["held_max_ms"] = heldMax;
}
BENCHMARK(BM_DetourReaction)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// The route search alone from where each scenario's new route starts to the stadium.
void BM_RouteSearchFromDetour(benchmark::State& state)
{
    const MonacoRoots roots;
    std::vector<Library::LONGPOSITION> starts;
    for (const DetourScenario& scenario : kDetours)
        starts.push_back(DriveTheDetour(scenario).newStart);
    CDriveRun run({});
    std::vector<double> searches;
    for (auto _ : state)
        for (const Library::LONGPOSITION& start : starts)
        {
            const Clock::time_point begin = Clock::now();
            benchmark::DoNotOptimize(RequireRoute(run, {start, kStadium}));
            searches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        }
    state.counters["p50_ms"] = Quantile(searches, 0.5);
    state.counters["p95_ms"] = Quantile(searches, 0.95);
}
BENCHMARK(BM_RouteSearchFromDetour)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
