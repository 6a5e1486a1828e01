// One snap per fix on the drives of the map-matching tests over the built Monaco (Tests/Support/Traces), beside the
// offline Newson-Krumm reference of the tests. Each run starts with a new data facade, so its caches start empty as
// on a new drive.
//
//   BM_SnapStepPerFix      the snap step as road snapping runs it after every fix: thinning, candidate search
//                          (limited to 300 ms), matching of the last 100 m; counters p50_us and p99_us per fix
//   BM_ReferencePerFix     the Newson-Krumm reference over each whole trace: the candidates of every fix searched
//                          at once, then Viterbi with distances by plain Dijkstra
//   BM_MatcherOnlyPerFix   the engine's matcher over each whole trace, over candidates searched beforehand
//   BM_ReferenceOnlyPerFix the reference over the same candidates
// The last three report the wall time per fix of the traces ("per_fix_us").
//   BM_RoadSnappingPerFix  road snapping as the position module runs it, fix after fix: the trajectory ahead, the
//                          candidate search within 300 ms, the matching of the last 100 m and the publish step on
//                          the dispatcher; counters p50_us and p99_us from Modify to the published bundle per moving
//                          fix, and unsnapped: the fixes of one pass that went out raw

#include "Position/MonacoPositionSession.h"

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"
#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"
#include "Position/Source/Position/Modifiers/RoadSnapping/CRoadSnapping.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Support/Traces/DijkstraDistances.h"
#include "Support/Traces/MonacoTraces.h"
#include "Support/Traces/NewsonKrumm.h"
#include "Support/Traces/SnapReplay.h"
#include "Support/Traces/TraceBundle.h"
#include "Support/Traffic/MonacoReferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using namespace MorvaTest::Traces;
using Position::MapMatching::FacadeImpl;
using Position::MapMatching::FacadeMapAccess;
using PositionBenchmark::PositionSession;

// Monaco loaded into an engine with the position module and the search module, and its traces with the candidates
// of every fix: one per case, made before its timed loop and gone after it.
struct MonacoMatching
{
    MonacoMatching()
    {
        traces = MonacoTraces();
        const auto facade = NewFacade();
        for (const GroundTruthTrace& trace : traces)
        {
            Observed observed;
            for (const TraceFix& fix : trace.fixes)
            {
                observed.positions.push_back(fix.position);
                observed.stamps.push_back(fix.stamp);
                observed.accuracies.push_back(fix.accuracy);
            }
            std::vector<units::length::meter_t> radii = observed.accuracies;
            Position::MapMatching::Utils::ExpandRadius(radii, 3.0);
            auto found = facade->GetCandidatesInRange(observed.positions, radii);
            if (found.WaitFor(std::chrono::seconds(60)) == Library::EFutureStatus::Ready && !found.HasException())
                observed.candidates = found.GetValue();
            this->observed.push_back(std::move(observed));
        }
    }
    std::shared_ptr<FacadeImpl> NewFacade() const { return std::make_shared<FacadeImpl>(Access()); }

    FacadeMapAccess Access() const
    {
        return FacadeMapAccess::Over(session.ReverseGeocoder(), maps.Reader(), maps.Engine().CommonPool());
    }

    size_t Fixes() const
    {
        size_t fixes = 0;
        for (const auto& trace : traces)
            fixes += trace.fixes.size();
        return fixes;
    }

    struct Observed
    {
        std::vector<Library::DOUBLEPOSITION> positions;
        std::vector<Library::Timestamp::Runtime_t> stamps;
        std::vector<units::length::meter_t> accuracies;
        Position::MapMatching::SnapFacade::Candidates candidates;
    };

    PositionSession session;
    const RoutingBenchmark::LoadedRoadMaps& maps = session.maps;
    std::vector<GroundTruthTrace> traces;
    std::vector<Observed> observed;
};

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    const auto at = values.begin() + std::ptrdiff_t(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BM_SnapStepPerFix(benchmark::State& state)
{
    const MonacoMatching monaco;
    if (monaco.maps.graph.JunctionCount() == 0)
        return state.SkipWithError("the Monaco map did not load");
    std::vector<double> micros;
    size_t timedOut = 0;
    for (auto _ : state)
    {
        const auto facade = monaco.NewFacade();
        for (const GroundTruthTrace& trace : monaco.traces)
        {
            for (const PublishedSnap& snap : ReplaySnapping(trace, facade, std::chrono::milliseconds(300)))
            {
                if (snap.cost.count() > 0)
                    micros.push_back(std::chrono::duration<double, std::micro>(snap.cost).count());
                timedOut += snap.timedOut ? 1 : 0;
            }
        }
    }
    state.counters["p50_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["snaps"] = double(micros.size());
    state.counters["timed_out"] = double(timedOut);
}
BENCHMARK(BM_SnapStepPerFix)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs the work over all traces once per iteration and reports its wall time per fix.
template <class F> void PerFix(benchmark::State& state, const MonacoMatching& monaco, F&& work)
{
    if (monaco.maps.graph.JunctionCount() == 0)
        return state.SkipWithError("the Monaco map did not load");
    std::chrono::duration<double, std::micro> spent{0};
    for (auto _ : state)
    {
        const auto started = std::chrono::steady_clock::now();
        work();
        spent += std::chrono::steady_clock::now() - started;
    }
    state.counters["per_fix_us"] = spent.count() / double(monaco.Fixes() * state.iterations());
}

void BM_ReferencePerFix(benchmark::State& state)
{
    const MonacoMatching monaco;
    PerFix(state, monaco,
           [&monaco]
           {
               const auto facade = monaco.NewFacade();
               DijkstraDistances distances(monaco.maps.graph, MorvaTest::Monaco().network, MorvaTest::Monaco().build,
                                           Library::CIso("mco"));
               for (const auto& observed : monaco.observed)
               {
                   std::vector<units::length::meter_t> radii = observed.accuracies;
                   Position::MapMatching::Utils::ExpandRadius(radii, 3.0);
                   auto found = facade->GetCandidatesInRange(observed.positions, radii);
                   found.Wait();
                   benchmark::DoNotOptimize(NewsonKrummMatch(distances, found.GetValue(), observed.positions,
                                                             observed.stamps, observed.accuracies));
               }
           });
}
BENCHMARK(BM_ReferencePerFix)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MatcherOnlyPerFix(benchmark::State& state)
{
    const MonacoMatching monaco;
    PerFix(state, monaco,
           [&monaco]
           {
               const auto facade = monaco.NewFacade();
               for (const auto& observed : monaco.observed)
                   benchmark::DoNotOptimize(Position::MapMatching::Match(
                       *facade, observed.candidates, observed.positions, observed.stamps, observed.accuracies, true));
           });
}
BENCHMARK(BM_MatcherOnlyPerFix)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReferenceOnlyPerFix(benchmark::State& state)
{
    const MonacoMatching monaco;
    PerFix(state, monaco,
           [&monaco]
           {
               DijkstraDistances distances(monaco.maps.graph, MorvaTest::Monaco().network, MorvaTest::Monaco().build,
                                           Library::CIso("mco"));
               for (const auto& observed : monaco.observed)
                   benchmark::DoNotOptimize(NewsonKrummMatch(distances, observed.candidates, observed.positions,
                                                             observed.stamps, observed.accuracies));
           });
}
BENCHMARK(BM_ReferenceOnlyPerFix)->Unit(benchmark::kMillisecond)->Iterations(3);

// Road snapping as the position module makes it, over the engine's search module and the position module's
// trajectories.
std::unique_ptr<Position::MapMatching::CRoadSnapping> NewSnapping(const MonacoMatching& monaco)
{
    return std::make_unique<Position::MapMatching::CRoadSnapping>(
        Position::MapMatching::CRoadSnapping::Executors{monaco.maps.Engine().CommonPool(),
                                                        monaco.maps.Engine().Dispatcher()},
        std::make_unique<FacadeImpl>(monaco.Access()),
        std::make_unique<Position::MapMatching::LocationHistory>(units::length::meter_t(100.0)),
        [](units::length::meter_t, uint32_t, bool) {}, monaco.session.Module().Trajectories());
}

void BM_RoadSnappingPerFix(benchmark::State& state)
{
    const MonacoMatching monaco;
    if (monaco.maps.graph.JunctionCount() == 0)
        return state.SkipWithError("the Monaco map did not load");
    std::vector<double> micros;
    size_t unsnapped = 0;
    for (auto _ : state)
    {
        for (const GroundTruthTrace& trace : monaco.traces)
        {
            monaco.session.Module().Trajectories().Cache().Clear();
            const auto snapping = NewSnapping(monaco);
            for (const TraceFix& fix : trace.fixes)
            {
                const auto started = std::chrono::steady_clock::now();
                Library::CFuture<Position::CLocationBundle> snapped;
                monaco.session.OnDispatcher([&] { snapped = snapping->Modify(BundleOf(fix)); });
                snapped.WaitFor(std::chrono::seconds(5));
                if (fix.Moving())
                    micros.push_back(
                        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
                unsnapped += snapped.IsReady() && !snapped.GetException() ? 0 : 1;
                // The failure handler clears the running flag on the pool just after a failed snap.
                for (int i = 0; i < 100 && snapping->IsRunning(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    state.counters["p50_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["unsnapped"] = double(unsnapped) / double(state.iterations());
}
BENCHMARK(BM_RoadSnappingPerFix)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
