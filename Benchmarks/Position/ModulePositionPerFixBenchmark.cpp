// Position per fix through the position module over the built Monaco: a fix of a drive of the map-matching tests
// (Tests/Support/Traces) comes in from the source, road snapping and the vehicle interpolator run on it as the
// module runs them, and the snapped and interpolated position goes out; beside a linear interpolation between the
// same fixes. The interpolator places the vehicle by the clock, so the fixes come in real time, one a second: a
// run takes as long as the drive.
//
//   BM_MonacoPositionPerFix  from the fix emitted by the source to the module's interpolated position holding it
//                            (for a fix road snapping could not place, to the raw fix published); counters p50_ns,
//                            p99_ns and max_ns per fix, the same with snapped_ up to the snapped fix published
//                            (road snapping's part), unsnapped (fixes published raw) and unseen (fixes whose
//                            position did not show within a second: the interpolator ignores fixes in a tunnel)
//   BM_MonacoLinearPerFix    the same fixes, the position carried on from the fix before at the speed between them
// Both take the drive by its index in the list of Monaco traces (the argument) and name it in the label.

#include "Library/CLatencySamples.h"
#include "Position/LinearPosition.h"
#include "Position/MonacoPositionSession.h"

#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Position/Source/Position/Module/Interface/IPositionDataSource.h"

#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"
#include "PAL/System/Sigslot.h"
#include "Support/Traces/MonacoTraces.h"
#include "Support/Traces/TraceBundle.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace
{
using Library::Timestamp::Runtime_t;
using MorvaTest::Traces::GroundTruthTrace;
using Position::CLocationBundle;
using PositionBenchmark::PositionSession;
using Clock = std::chrono::steady_clock;

constexpr int kStartDelay = 100;                // ms from the run's start to its first fix
constexpr std::chrono::seconds kShowLimit{1};   // for the position of one fix, the time to the next
constexpr std::chrono::microseconds kPoll{20};  // between two looks at the module
constexpr int kUtcStart = 800000000;            // seconds, the UTC time of the first fix

// A source that only emits what the benchmark hands it, on the benchmark's thread.
class TraceSource final : public Position::IPositionDataSource
{
public:
    void StartUpdating() override {}
    void StopUpdating() override {}
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }
};

const GroundTruthTrace& TraceOf(const benchmark::State& state)
{
    static const std::vector<GroundTruthTrace> traces = MorvaTest::Traces::MonacoTraces();
    return traces.at(static_cast<size_t>(state.range(0)));
}

// Fix i of the drive as its source hands it over: the drive's times moved to start at `start`, and a UTC time of
// its own by which the module's output tells which fix it holds.
CLocationBundle FixOf(const GroundTruthTrace& trace, size_t i, Runtime_t start)
{
    CLocationBundle bundle = MorvaTest::Traces::BundleOf(trace.fixes[i]);
    bundle.m_raw.m_runtime = start + (trace.fixes[i].stamp - trace.fixes.front().stamp);
    bundle.m_raw.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(kUtcStart + static_cast<int>(i));
    return bundle;
}

void SleepUntil(Runtime_t due)
{
    for (int32_t left = due - Runtime_t::Now(); left > 0; left = due - Runtime_t::Now())
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

enum class EShown
{
    Not,
    Raw,           // published unsnapped: the interpolator is not told
    Interpolated,  // snapped, and held by the interpolator
};

// On the dispatcher, as a map view asks for the position: how far the fix has come.
EShown Shown(Position::CSDKPosition& module, const CLocationBundle& fix)
{
    const CLocationBundle& current = module.GetLocation();
    if (!(current.m_raw.m_utc == fix.m_raw.m_utc) || !(current.m_raw.m_position == fix.m_raw.m_position))
        return EShown::Not;
    if (!current.m_snapped.IsValid())
        return EShown::Raw;
    module.UpdateInterpolator();
    return module.GetLocation().m_interpolated.m_utc == fix.m_raw.m_utc ? EShown::Interpolated : EShown::Not;
}

EShown AwaitShown(const PositionSession& session, const CLocationBundle& fix, Clock::time_point deadline)
{
    EShown shown = EShown::Not;
    while (Clock::now() < deadline)
    {
        session.OnDispatcher([&] { shown = Shown(session.Module(), fix); });
        if (shown != EShown::Not)
            break;
        std::this_thread::sleep_for(kPoll);
    }
    return shown;
}

// When the module published a fix snapped: the step that road snapping takes of the time per fix.
class SnappedPublished final : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    // Dispatcher: waits for the fix with this UTC time.
    void Await(Library::Timestamp::MorvaUtc_t utc)
    {
        m_utc = utc;
        m_at = Clock::time_point();
    }
    // Dispatcher; the time point is empty when the fix was not published snapped.
    Clock::time_point At() const { return m_at; }

    void OnLocation(const CLocationBundle& bundle)
    {
        if (bundle.m_raw.m_utc == m_utc && bundle.m_snapped.IsValid() && m_at == Clock::time_point())
            m_at = Clock::now();
    }

private:
    Library::Timestamp::MorvaUtc_t m_utc;
    Clock::time_point m_at;
};

void BM_MonacoPositionPerFix(benchmark::State& state)
{
    const PositionSession session;
    if (session.maps.graph.JunctionCount() == 0)
        return state.SkipWithError("the Monaco map did not load");
    const GroundTruthTrace& trace = TraceOf(state);
    Position::CSDKPosition& module = session.Module();
    const auto source = std::make_shared<TraceSource>();
    SnappedPublished published;
    session.OnDispatcher(
        [&]
        {
            module.SetPositionDataSource(source);
            module.m_locationUpdated.connect(&published, &SnappedPublished::OnLocation);
        });
    CLatencySamples samples;
    CLatencySamples snapped;  // of the snapped fixes, up to their publishing
    size_t unsnapped = 0;
    size_t unseen = 0;
    for (auto _ : state)
    {
        std::chrono::nanoseconds spent{0};
        const Runtime_t start = Runtime_t::Now() + kStartDelay;
        for (size_t i = 0; i < trace.fixes.size(); ++i)
        {
            const CLocationBundle fix = FixOf(trace, i, start);
            session.OnDispatcher([&] { published.Await(fix.m_raw.m_utc); });
            SleepUntil(fix.m_raw.m_runtime);
            const Clock::time_point emitted = Clock::now();
            source->m_locationUpdated.emit(fix);
            const EShown shown = AwaitShown(session, fix, emitted + kShowLimit);
            const std::chrono::nanoseconds took = Clock::now() - emitted;
            unsnapped += shown == EShown::Raw ? 1 : 0;
            if (shown == EShown::Not)
            {
                ++unseen;
                continue;
            }
            samples.Record(took.count());
            Clock::time_point snappedAt;
            session.OnDispatcher([&] { snappedAt = published.At(); });
            if (snappedAt != Clock::time_point())
                snapped.Record(std::chrono::nanoseconds(snappedAt - emitted).count());
            spent += took;
        }
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    session.OnDispatcher(
        [&]
        {
            module.m_locationUpdated.disconnect(&published);
            module.SetPositionDataSource(nullptr);
        });
    samples.Report(state);
    snapped.Report(state, "snapped_");
    state.counters["unsnapped"] = double(unsnapped);
    state.counters["unseen"] = double(unseen);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * trace.fixes.size()));
    state.SetLabel(trace.name);
}
BENCHMARK(BM_MonacoPositionPerFix)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MonacoLinearPerFix(benchmark::State& state)
{
    const GroundTruthTrace& trace = TraceOf(state);
    CLatencySamples samples;
    for (auto _ : state)
    {
        std::chrono::nanoseconds spent{0};
        Position::CLocation previous;
        for (size_t i = 0; i < trace.fixes.size(); ++i)
        {
            const Position::CLocation fix = FixOf(trace, i, Runtime_t::FromNumber(kStartDelay)).m_raw;
            const Clock::time_point began = Clock::now();
            benchmark::DoNotOptimize(PositionBenchmark::LinearPosition(previous, fix, fix.m_runtime));
            previous = fix;
            const std::chrono::nanoseconds took = Clock::now() - began;
            samples.Record(took.count());
            spent += took;
        }
        state.SetIterationTime(std::chrono::duration<double>(spent).count());
    }
    samples.Report(state);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * trace.fixes.size()));
    state.SetLabel(trace.name);
}
BENCHMARK(BM_MonacoLinearPerFix)->Arg(0)->Iterations(100)->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace
