#pragma once

#include "MapReader/Source/MapReader/MapSignals.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "Library/Source/Codes/CIso.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

namespace Library
{
template <class T> class CFuture;
}  // namespace Library

namespace Position
{
struct CLocationBundle;
class ITrajectory;
}  // namespace Position

namespace Routing
{
class IRouteID;
}  // namespace Routing

namespace Navigation
{
class CWarnAnalyzerManager;
class INavigationSignals;
struct NavigationServices;

// Milliseconds after each fix at which the analyzers paced AfterEachFix (or AfterAFixEachPeriod) run: each at a moment
// of its own, so that no two hand on what they found (sounds for the queue above all) at one moment, and none at the
// moment of the next fix of a receiver at 1 or 2 Hz.
namespace AfterTheFix
{
// What those paced EachFix found of the fix is out, and the most time is left to say it.
constexpr int32_t kInstructions = 250;
// The warnings and places of the road ahead: after the instruction of the fix is in the queue, one after another.
constexpr int32_t kSpeedLimit = 300;
constexpr int32_t kRadar = 310;
constexpr int32_t kRailway = 320;
constexpr int32_t kDangerTurn = 330;
constexpr int32_t kPoisOnRoute = 340;
// What was said of the fix is out: the finish found at a fix leaves that fix's sentence said.
constexpr int32_t kWaypointPass = 400;
}  // namespace AfterTheFix

// The base of every analyzer: a repeating timer on the engine timer (1000 ms unless the analyzer sets another
// period), and on each tick a fresh trajectory of the vehicle's location, after which the analyzer's own
// PrepareParams and AnalyzerTask run on the dispatcher. An analyzer paced by the fixes runs on each location the
// position module publishes instead (EachFix), or once its moment after it (AfterEachFix, AfterTheFix; or
// AfterAFixEachPeriod: after the fixes that leave nearly a period since its last run, so a receiver of 5 or 10 Hz
// runs it about once a period, one of 1 Hz after each fix whatever its jitter), its timer counting from the last fix
// at one and a half periods (so it ticks only once none comes):
// what it decides then depends on the fixes and their times alone, not on how a tick falls between two of them. A tick
// that finds the previous run going is skipped (with a warning once that run has lasted more than 1000 ms); no run
// starts while an alternative route is being computed or where ShouldRun refuses the country of the road under the
// vehicle.
//
// An analyzer whose task is asynchronous calls Started() before handing work to a pool, publishes on the dispatcher
// only a result that differs from its last one, and calls Finished() when its chain ends, failed or not.
// Analyzers are owned by shared pointers (the manager's and their pending work's); their work holds them weakly or
// keeps them alive, never by a plain pointer.
class CBaseAnalyzer : public sigslot::has_slots<sigslot::multi_threaded_local>,
                      public std::enable_shared_from_this<CBaseAnalyzer>
{
public:
    enum class EPace
    {
        Timer,
        EachFix,
        AfterEachFix,
        AfterAFixEachPeriod,
    };

    // afterTheFix: milliseconds, AfterEachFix and AfterAFixEachPeriod.
    explicit CBaseAnalyzer(CWarnAnalyzerManager* manager, EPace pace = EPace::Timer, int32_t afterTheFix = 0);
    ~CBaseAnalyzer() override;
    CBaseAnalyzer(const CBaseAnalyzer&) = delete;
    CBaseAnalyzer& operator=(const CBaseAnalyzer&) = delete;

    // Schedules the timer from the dispatcher. Throws std::bad_weak_ptr without shared ownership and
    // analyzer_error "Manager interface not set!" without a manager.
    void Start();
    // Cancels the timer and publishes the empty result (when a timer was scheduled), then disconnects every slot.
    // A run in flight is not interrupted.
    void Stop();
    // Any thread: the period at once, the scheduled timer's from the dispatcher.
    void SetRepeatTime(unsigned int milliseconds);
    unsigned int GetRepeatTime() const { return m_nRepeatTime; }

    // Takes this run's trajectory and whatever else the run needs; then AnalyzerTask starts the run.
    virtual void PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory) = 0;
    virtual void AnalyzerTask() = 0;
    // reset false: the last published result again; true: the empty result, so that listeners clear what they show.
    virtual void NotifyWithLastValue(bool reset) = 0;
    virtual bool ShouldRun(const Library::CIso& country);
    virtual void Started();
    // Any thread.
    virtual void Finished();
    virtual bool IsRunning() const;

protected:
    CWarnAnalyzerManager& Manager() const { return *m_pManager; }
    const NavigationServices& Services() const;
    INavigationSignals& Signals() const;
    // The application tick of the run's Started().
    uint32_t RunStart() const { return m_nRunStart; }
    // Stop came: what a run still in flight reaches of its world may be gone, so it ends without it.
    bool IsStopped() const { return m_bStopped; }

    // A shared reference to this analyzer for its pending work; std::bad_weak_ptr without shared ownership.
    template <class Derived> std::shared_ptr<Derived> SharedSelf()
    {
        return std::static_pointer_cast<Derived>(shared_from_this());
    }
    template <class Derived> std::weak_ptr<Derived> WeakSelf() { return SharedSelf<Derived>(); }
    // Runs publish in a later turn of the dispatcher, keeping the analyzer alive until then, and ends the run; the
    // result of a run that a map release made stale, or that ends after the analyzer stopped, is dropped.
    // std::bad_weak_ptr without shared ownership.
    void PublishLater(const char* name, std::function<void()> publish);
    // PublishLater of a result that is stored in last and emitted on signal only when it differs from last.
    template <class Value, class Signal> void PublishChanged(const char* name, Value value, Value& last, Signal& signal)
    {
        PublishChanged(name, std::move(value), last, signal, [](const Value&) {});
    }
    // The same, with changed(value) called first, while last still holds the result before: a warning compares the
    // two.
    template <class Value, class Signal, class Changed>
    void PublishChanged(const char* name, Value value, Value& last, Signal& signal, Changed changed)
    {
        PublishLater(name,
                     [value = std::move(value), &last, &signal, changed = std::move(changed)]
                     {
                         if (value == last)
                             return;
                         changed(value);
                         last = value;
                         signal.emit(last);
                     });
    }

private:
    void MapChanged(const MapReader::MapList& maps);
    void AlternativeComputeStarted(std::shared_ptr<Routing::IRouteID> id);
    void AlternativeComputeFinishedAll(std::shared_ptr<Routing::IRouteID> id);
    void RouteComputeError(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult result);
    void Tick();
    // Dispatcher: the timer (re)armed for a period from now.
    void Schedule();
    int32_t TimerPeriod() const;
    void FixPublished(const Position::CLocationBundle& location);
    void Run(Library::CFuture<std::unique_ptr<Position::ITrajectory>> trajectory);

    const EPace m_ePace;
    const int32_t m_nAfterTheFix;  // ms
    std::atomic<unsigned int> m_nRepeatTime{1000};
    uint32_t m_nTimerId = 0;     // 0: not scheduled
    uint32_t m_nAfterFixId = 0;  // the run after a fix, AfterEachFix; 0: none due
    std::optional<uint32_t> m_nLastAfterFixRun;  // its application tick, AfterAFixEachPeriod
    // A start still queued schedules nothing, and a run that ends after the stop publishes nothing: the manager, and
    // the navigation module that owns it, may be gone by then.
    std::atomic<bool> m_bStopped{false};
    std::unordered_set<uint64_t> m_setPendingAlternatives;  // route process ids
    std::atomic<uint32_t> m_nRunStart{0};                   // application tick
    std::atomic<bool> m_bRunning{false};
    // Raised by every map release. A run keeps its running mark until its chain ends (so no tick starts a second
    // run on the same state), and publishes only when no release came since it started.
    std::atomic<uint32_t> m_nGeneration{0};
    std::atomic<uint32_t> m_nRunGeneration{0};
    CWarnAnalyzerManager* m_pManager;
};
}  // namespace Navigation
