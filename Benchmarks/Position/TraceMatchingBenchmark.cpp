// A recorded trace matched after the fact as an application's request matches it (Position::MapMatching::MatchTrace:
// the candidates of every fix within 32 m, then the matcher over the whole trace with the fixes' times), per fix,
// beside its candidate search alone (the same searches, nothing matched), on the drives of the map-matching tests over
// the built Monaco (Tests/Support/Traces). Each pass makes a new data facade, so that its caches start empty as on a
// new request; the work runs on the engine's common pool. The argument is how many requests are in flight at once:
// each pass starts every drive that many times over and waits for all.
//
//   BM_TraceCandidatesPerFix/N  the candidate search alone
//   BM_TraceMatchPerFix/N       the whole request
// Real time per fix, and the process's CPU time per fix as the counter cpu_us_per_fix.
#include "Position/MonacoPositionSession.h"

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Trace/TraceMatching.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Async/WhenAll.h"
#include "Support/Traces/MonacoTraces.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <vector>

namespace
{
using Position::MapMatching::FacadeImpl;
using Position::MapMatching::FacadeMapAccess;

struct MonacoDrives
{
    MonacoDrives()
    {
        for (const MorvaTest::Traces::GroundTruthTrace& drive : MorvaTest::Traces::MonacoTraces())
        {
            Position::MapMatching::Filter::MatchParameters trace;
            for (const MorvaTest::Traces::TraceFix& fix : drive.fixes)
            {
                trace.coordinates.push_back(fix.position);
                trace.timeStamps.push_back(fix.stamp);
            }
            fixes += drive.fixes.size();
            traces.push_back(std::move(trace));
        }
    }
    std::shared_ptr<FacadeImpl> NewFacade() const
    {
        return std::make_shared<FacadeImpl>(
            FacadeMapAccess::Over(session.ReverseGeocoder(), session.maps.Reader(), session.maps.Engine().CommonPool()));
    }

    PositionBenchmark::PositionSession session;
    std::vector<Position::MapMatching::Filter::MatchParameters> traces;
    size_t fixes = 0;
};

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Each pass: start(facade, trace) for every drive, in flight times over, then waits for all; reports per fix.
template <class Start> void PerFix(benchmark::State& state, Start start)
{
    const MonacoDrives monaco;
    if (monaco.session.maps.graph.JunctionCount() == 0)
        return state.SkipWithError("the Monaco map did not load");
    const auto inFlight = static_cast<size_t>(state.range(0));
    double cpu = 0.0;
    for (auto _ : state)
    {
        const double before = ProcessSeconds();
        const auto facade = monaco.NewFacade();
        std::vector<Library::CFuture<size_t>> requests;
        for (size_t copy = 0; copy < inFlight; ++copy)
            for (const auto& trace : monaco.traces)
                requests.push_back(start(facade, trace));
        auto all = Library::WhenAll(requests.begin(), requests.end());
        all.Wait();
        for (auto& request : all.GetValue())
            benchmark::DoNotOptimize(request.GetValue());
        cpu += ProcessSeconds() - before;
    }
    const double fixes = double(monaco.fixes * inFlight * state.iterations());
    state.counters["fixes"] = double(monaco.fixes * inFlight);
    state.counters["cpu_us_per_fix"] = cpu * 1e6 / fixes;
    state.SetItemsProcessed(int64_t(fixes));
}

void BM_TraceCandidatesPerFix(benchmark::State& state)
{
    PerFix(state,
           [](const std::shared_ptr<FacadeImpl>& facade, const Position::MapMatching::Filter::MatchParameters& trace)
           {
               const std::vector<units::length::meter_t> radii(trace.coordinates.size(),
                                                               Position::MapMatching::kTraceSearchRadius);
               return facade->GetCandidatesInRange(trace.coordinates, radii)
                   .Then([](Library::CFuture<FacadeImpl::Candidates> found) { return found.GetValue().size(); },
                         Library::InlineExecutor());
           });
}
BENCHMARK(BM_TraceCandidatesPerFix)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TraceMatchPerFix(benchmark::State& state)
{
    PerFix(state,
           [](const std::shared_ptr<FacadeImpl>& facade, const Position::MapMatching::Filter::MatchParameters& trace)
           {
               return Position::MapMatching::MatchTrace(facade, trace)
                   .Then([](Library::CFuture<Position::MapMatching::TraceMatchings> matched)
                         { return matched.GetValue().size(); },
                         Library::InlineExecutor());
           });
}
BENCHMARK(BM_TraceMatchPerFix)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
