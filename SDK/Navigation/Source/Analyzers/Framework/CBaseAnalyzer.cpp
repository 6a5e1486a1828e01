/*
 * Turns timer ticks and published fixes into analyzer runs. Start queues the first arming of the
 * timer on the dispatcher; from then on the timer or a fix leads to Tick, which asks for a fresh
 * trajectory, and then to Run, which hands it to the derived class's PrepareParams and
 * AnalyzerTask. Results come back through PublishLater, which drops stale ones and clears the
 * running mark that holds off the next run. Callbacks queued before that point hold the analyzer
 * weakly, so releasing its last owner ends the chain.
 */
#include "Navigation/Source/Analyzers/Framework/CBaseAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/AnalyzerError.h"
#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <typeinfo>
#include <utility>

namespace Navigation
{
namespace
{
// A run that has lasted this long is reported at every tick it blocks.
constexpr uint32_t kSlowRunMilliseconds = 1000;
// Paced AfterAFixEachPeriod, a run may come this share of a period early: the jitter of a 1 Hz receiver's fixes.
constexpr uint32_t kEarlyTenths = 1;
}  // namespace

CBaseAnalyzer::CBaseAnalyzer(CWarnAnalyzerManager* manager, EPace pace, int32_t afterTheFix)
    : m_ePace(pace), m_nAfterTheFix(afterTheFix), m_pManager(manager)
{
    // A null manager leaves every slot unconnected; Start throws for it, so m_nTimerId stays 0 and
    // the destructor does not reach Services().
    if (!m_pManager)
        return;
    const NavigationServices& services = m_pManager->Services();
    services.maps.m_signals.MapsDidRelease.connect(this, &CBaseAnalyzer::MapChanged);
    services.routing.AlternativeComputeStarted.connect(this, &CBaseAnalyzer::AlternativeComputeStarted);
    services.routing.AlternativeComputeFinishedAll.connect(this, &CBaseAnalyzer::AlternativeComputeFinishedAll);
    services.routing.RouteComputeError.connect(this, &CBaseAnalyzer::RouteComputeError);
}

CBaseAnalyzer::~CBaseAnalyzer()
{
    // An analyzer dropped without Stop, by its last pending run: its timer must not tick on for nothing.
    if (m_nTimerId != 0)
        Services().timer.Cancel(m_nTimerId);
}

const NavigationServices& CBaseAnalyzer::Services() const
{
    return m_pManager->Services();
}

INavigationSignals& CBaseAnalyzer::Signals() const
{
    return m_pManager->Signals();
}

void CBaseAnalyzer::Start()
{
    // shared_from_this throws where weak_from_this would give an empty pointer, so Start cannot be
    // called from a constructor.
    const std::weak_ptr<CBaseAnalyzer> self = shared_from_this();
    if (!m_pManager)
        throw analyzer_error("Manager interface not set!");
    Services().dispatcher.RunAsync(Library::CDispatchedHandler::Create(
        "AnalyzerStart",
        [self]
        {
            const std::shared_ptr<CBaseAnalyzer> analyzer = self.lock();
            if (!analyzer || analyzer->m_bStopped)
                return;
            if (analyzer->m_ePace != EPace::Timer)
                analyzer->Services().position.m_locationUpdated.connect(analyzer.get(), &CBaseAnalyzer::FixPublished);
            analyzer->Schedule();
        }));
}

void CBaseAnalyzer::Schedule()
{
    if (m_nTimerId != 0)
        Services().timer.Cancel(m_nTimerId);
    const std::weak_ptr<CBaseAnalyzer> self = weak_from_this();
    m_nTimerId = Services().timer.Schedule(
        nullptr, TimerPeriod(),
        [self]
        {
            if (const std::shared_ptr<CBaseAnalyzer> ticking = self.lock())
                ticking->Tick();
        },
        /*repeat=*/true);
}

int32_t CBaseAnalyzer::TimerPeriod() const
{
    // Paced by the fixes, the timer runs only once they have stopped coming: never at the moment of the next one.
    const unsigned int period = m_nRepeatTime.load();
    // A period of 1000 gives 1500 when paced by fixes: at 1 Hz each fix rearms the timer about 500
    // ms before it is due.
    return static_cast<int32_t>(m_ePace == EPace::Timer ? period : period + period / 2);
}

void CBaseAnalyzer::FixPublished(const Position::CLocationBundle&)
{
    if (m_bStopped || m_nTimerId == 0)
        return;
    Schedule();
    if (m_ePace == EPace::EachFix)
        return Tick();
    // One run a while after the fix, however many fixes come meanwhile.
    if (m_nAfterFixId != 0)
        return;
    const uint32_t runAt = CLowTime::TimeGetTickApp() + uint32_t(m_nAfterTheFix);
    const uint32_t period = m_nRepeatTime.load();
    // With a period of 1000 the limit is 1000 - 1000 * 1 / 10 = 900. At 5 Hz, a delay of 300 and a
    // last run at 10300, the fix at 10800 would run at 11100, only 800 later, and is passed over;
    // the fix at 11000 gives 1000 and is taken. Unsigned subtraction keeps this right when the
    // tick counter wraps.
    if (m_ePace == EPace::AfterAFixEachPeriod && m_nLastAfterFixRun &&
        runAt - *m_nLastAfterFixRun < period - period * kEarlyTenths / 10)
        return;
    const std::weak_ptr<CBaseAnalyzer> self = weak_from_this();
    m_nAfterFixId = Services().timer.Schedule(
        nullptr, m_nAfterTheFix,
        [self]
        {
            const std::shared_ptr<CBaseAnalyzer> analyzer = self.lock();
            if (!analyzer || analyzer->m_bStopped)
                return;
            // A one-shot event that fired stays the timer's until cancelled.
            analyzer->Services().timer.Cancel(std::exchange(analyzer->m_nAfterFixId, 0));
            analyzer->m_nLastAfterFixRun = CLowTime::TimeGetTickApp();
            analyzer->Tick();
        },
        /*repeat=*/false);
}

void CBaseAnalyzer::Stop()
{
    // Raised first: PublishLater drops everything from here on, so the empty result asked of
    // NotifyWithLastValue below gets out only if it is emitted directly.
    m_bStopped = true;
    if (m_nAfterFixId != 0)
        Services().timer.Cancel(std::exchange(m_nAfterFixId, 0));
    if (m_nTimerId != 0)
    {
        Services().timer.Cancel(m_nTimerId);
        NotifyWithLastValue(true);
    }
    disconnect_all();
    // Zero makes a second Stop publish nothing and keeps the destructor from cancelling again.
    m_nTimerId = 0;
}

void CBaseAnalyzer::SetRepeatTime(unsigned int milliseconds)
{
    // Stored before the handler is queued, which reads it only when it runs: after several quick
    // calls the last period wins, and a timer not yet scheduled picks it up in Schedule.
    m_nRepeatTime = milliseconds;
    if (!m_pManager)
        return;
    const std::weak_ptr<CBaseAnalyzer> self = weak_from_this();
    Services().dispatcher.RunAsync(Library::CDispatchedHandler::Create(
        "AnalyzerRepeatTime",
        [self]
        {
            const std::shared_ptr<CBaseAnalyzer> analyzer = self.lock();
            if (analyzer && analyzer->m_nTimerId != 0)
                analyzer->Services().timer.SetDelta(analyzer->TimerPeriod(), analyzer->m_nTimerId);
        }));
}

void CBaseAnalyzer::PublishLater(const char* name, std::function<void()> publish)
{
    if (m_bStopped)
    {
        Finished();
        return;
    }
    // Held strongly, since publish may refer to members of the analyzer, as PublishChanged does
    // with last.
    const std::shared_ptr<CBaseAnalyzer> self = shared_from_this();
    Services().dispatcher.RunAsync(Library::CDispatchedHandler::Create(
        name,
        [self, publish = std::move(publish)]
        {
            // A run started at generation 3 is dropped once a map release has made it 4. Without a
            // run in progress there is no generation to compare, so the result goes out. Finished
            // follows either way, or no later tick could start a run.
            if (!self->m_bStopped && (!self->m_bRunning || self->m_nRunGeneration == self->m_nGeneration))
                publish();
            self->Finished();
        }));
}

bool CBaseAnalyzer::ShouldRun(const Library::CIso&)
{
    return true;
}

void CBaseAnalyzer::Started()
{
    // The start tick and generation are set before the running mark, so whoever sees the mark
    // reads this run's values.
    m_nRunStart = CLowTime::TimeGetTickApp();
    m_nRunGeneration = m_nGeneration.load();
    m_bRunning = true;
}

void CBaseAnalyzer::Finished()
{
    m_bRunning = false;
}

bool CBaseAnalyzer::IsRunning() const
{
    return m_bRunning;
}

void CBaseAnalyzer::MapChanged(const MapReader::MapList&)
{
    ++m_nGeneration;
}

void CBaseAnalyzer::AlternativeComputeStarted(std::shared_ptr<Routing::IRouteID> id)
{
    // A set of ids, so a repeated start counts once and the end of an unknown id changes nothing.
    if (id)
        m_setPendingAlternatives.insert(id->GetRouteProcessID());
}

void CBaseAnalyzer::AlternativeComputeFinishedAll(std::shared_ptr<Routing::IRouteID> id)
{
    if (id)
        m_setPendingAlternatives.erase(id->GetRouteProcessID());
}

void CBaseAnalyzer::RouteComputeError(std::shared_ptr<Routing::IRouteID> id, Routing::CComputeStatus::EResult)
{
    // A failed computation must leave the set too, or its id would hold back every later run.
    AlternativeComputeFinishedAll(std::move(id));
}

void CBaseAnalyzer::Tick()
{
    if (IsRunning())
    {
        const uint32_t elapsed = CLowTime::TimeGetTickApp() - m_nRunStart;
        if (elapsed > kSlowRunMilliseconds)
            MORVA_LOG(Warn) << typeid(*this).name() << " analyzer job took " << elapsed << "ms";
        return;
    }
    const std::weak_ptr<CBaseAnalyzer> self = weak_from_this();
    Services()
        .trajectories.Create(Position::Trajectory::Policy::Incremental, Services().position.GetLocation())
        .Then(
            "AnalyzerRun",
            [self](Library::CFuture<std::unique_ptr<Position::ITrajectory>> trajectory)
            {
                if (const std::shared_ptr<CBaseAnalyzer> analyzer = self.lock())
                    analyzer->Run(std::move(trajectory));
            },
            Services().dispatcher);
}

void CBaseAnalyzer::Run(Library::CFuture<std::unique_ptr<Position::ITrajectory>> built)
{
    if (m_bStopped || built.HasException())
        return;
    std::unique_ptr<Position::ITrajectory> trajectory = built.GetValue();
    // Tick does not set the running mark, so a second trajectory may be requested before the first
    // arrives; the mark is checked again here.
    if (!trajectory || IsRunning())
        return;
    const std::shared_ptr<MapReader::IRoadSimple> road = trajectory->CurrentRoad();
    if (!road)
        return;
    const Library::CIso country = Services().maps.GetRegionCountryIso(road->GetIso());
    // Checked only now because the country comes from the trajectory's road; a refused run is
    // simply tried again at a later tick.
    if (!ShouldRun(country) || !m_setPendingAlternatives.empty())
        return;
    PrepareParams(std::move(trajectory));
    AnalyzerTask();
}
}  // namespace Navigation
