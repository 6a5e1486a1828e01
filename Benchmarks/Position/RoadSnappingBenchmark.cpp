// Road snapping as the position module runs it, one fix after the other over the drives of the map-matching tests
// on the built Monaco: the trajectory ahead, the candidate search within 300 ms, the matching of the last 100 m and
// the publish step on the dispatcher. Beside it in the same run: BM_ReferencePerFix (SnapPerFixBenchmark.cpp), the
// offline Newson-Krumm reference's cost per fix of the same traces.
//
//   BM_RoadSnappingPerFix  counters p50_us and p99_us: from Modify to the published bundle, per moving fix;
//                          unsnapped: fixes that went out raw; pool_task_max_us: the longest task of the
//                          "Common threadpool" so far (no step of the chain waits on a pool thread)

#include "Routing/LoadedRoadMaps.h"

#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"
#include "Position/Source/Position/Modifiers/RoadSnapping/CRoadSnapping.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Search/Source/Search/Module/ISDKSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/IThreadPoolStats.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Traces/MonacoTraces.h"
#include "Support/Traffic/MonacoReferences.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace
{
using namespace MorvaTest::Traces;

// Monaco loaded, the search module's shared instance over it (trajectory creation reads through it) and a running
// dispatcher for the publish step.
struct MonacoSnapping
{
    MonacoSnapping()
    {
        Library::CDispatcher::CreateThread();
        Search::ISDKSearch::SharedInstance()->Initialize();
        traces = MonacoTraces();
    }
    ~MonacoSnapping()
    {
        Position::CSDKPosition::SharedPrivateInstance().GetTrajectoryCache().Clear();
        Search::ISDKSearch::SharedInstance()->Deinitialize();
        Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Shutdown", [] { Dispatcher().Terminate(); }));
        Library::CDispatcher::WaitForTermination();
    }

    static Library::CDispatcher& Dispatcher() { return Root::CSingleton<Library::CDispatcher>::ref(); }

    std::unique_ptr<Position::MapMatching::CRoadSnapping> NewSnapping() const
    {
        Search::ISDKReverseGeocoder* reverse = Search::ISDKSearch::SharedInstance()->GetReverseGeocoder();
        return std::make_unique<Position::MapMatching::CRoadSnapping>(
            std::make_unique<Position::MapMatching::FacadeImpl>(Position::MapMatching::FacadeMapAccess{
                [reverse](const Library::LONGPOSITION& position,
                          const Search::ISDKReverseGeocoder::SelectionsQuery& query)
                { return reverse->GetSelectionsAsync(position, query); },
                [](const MapReader::CAdjacentBufferStart& start)
                { return MapReader::ISDKMapReader::SharedInstance()->GetAdjacentElements(start); }}),
            std::make_unique<Position::MapMatching::LocationHistory>(units::length::meter_t(100.0)),
            [](units::length::meter_t, uint32_t, bool) {});
    }

    RoutingBenchmark::LoadedRoadMaps maps{{{"mco", MorvaTest::Monaco().build}}};
    std::vector<GroundTruthTrace> traces;
};

const MonacoSnapping& Monaco()
{
    static const MonacoSnapping monaco;
    return monaco;
}

Position::CLocationBundle BundleOf(const TraceFix& fix)
{
    Position::CLocationBundle bundle;
    bundle.m_raw.m_position = fix.position;
    bundle.m_raw.m_accuracy = fix.accuracy;
    bundle.m_raw.m_course = fix.course;
    bundle.m_raw.m_speed = Library::SpeedT<double>(fix.speed);
    bundle.m_raw.m_runtime = fix.stamp;
    return bundle;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    const auto at = values.begin() + std::ptrdiff_t(share * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BM_RoadSnappingPerFix(benchmark::State& state)
{
    const MonacoSnapping& monaco = Monaco();
    if (monaco.maps.graph.JunctionCount() == 0)
        return state.SkipWithError("the Monaco map did not load");
    std::vector<double> micros;
    size_t unsnapped = 0;
    for (auto _ : state)
    {
        for (const GroundTruthTrace& trace : monaco.traces)
        {
            Position::CSDKPosition::SharedPrivateInstance().GetTrajectoryCache().Clear();
            const auto snapping = monaco.NewSnapping();
            for (const TraceFix& fix : trace.fixes)
            {
                const auto started = std::chrono::steady_clock::now();
                Library::CFuture<Position::CLocationBundle> snapped;
                MonacoSnapping::Dispatcher().RunSync(Library::CDispatchedHandler::Create(
                    "Snap", [&] { snapped = snapping->Modify(BundleOf(fix)); }));
                snapped.WaitFor(std::chrono::seconds(5));
                if (fix.Moving())
                    micros.push_back(
                        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count());
                unsnapped += snapped.IsReady() && !snapped.GetException() ? 0 : 1;
                // The failure handler clears the running flag on the pool just after a failed snap.
                for (int i = 0; i < 100 && snapping->IsRunning(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            MonacoSnapping::Dispatcher().RunSync(Library::CDispatchedHandler::Create("Drop", [] {}));
        }
    }
    state.counters["p50_us"] = Percentile(micros, 0.5);
    state.counters["p99_us"] = Percentile(micros, 0.99);
    state.counters["unsnapped"] = double(unsnapped);
    state.counters["pool_task_max_us"] =
        double(Library::CThreadPoolManager::CommonThreadPool().GetStats()->GetStatsData().m_nMaxTaskTimeUs);
}
BENCHMARK(BM_RoadSnappingPerFix)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
