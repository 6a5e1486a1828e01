#include "Navigation/Source/Analyzers/WaypointPass/CWaypointPassAnalyzer.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/System/CLowTime.h"

namespace Navigation
{
namespace
{
constexpr unsigned int kRepeatMilliseconds = 500;
// Below 0.1 km/h the vehicle stands.
constexpr double kStandingSpeed = 0.1 / 3.6;
constexpr uint32_t kStoppedLongMilliseconds = 20000;
}  // namespace

// Paced by the fixes, after what the instructions said of each: the destination's sentence of the fix that reaches
// it is said before the finish ends the guidance, wherever the fixes fall between ticks.
CWaypointPassAnalyzer::CWaypointPassAnalyzer(CWarnAnalyzerManager* manager)
    : CBaseAnalyzer(manager, EPace::AfterEachFix, AfterTheFix::kWaypointPass)
{
    Services().position.m_locationUpdated.connect(this, &CWaypointPassAnalyzer::DidUpdateLocation);
    Signals().m_currentRouteChanged.connect(this, &CWaypointPassAnalyzer::OnRouteChanged);
    SetRepeatTime(kRepeatMilliseconds);
}

void CWaypointPassAnalyzer::DidUpdateLocation(const Position::CLocationBundle& bundle)
{
    // A fix the road snapping refused is still where the vehicle is: in a tunnel the source's fixes share their
    // instant with the carried-on position and are published raw, and a waypoint there would never be passed.
    m_location = bundle.SnappedOrRaw();
    if (bundle.m_raw.m_speed.value() < kStandingSpeed)
    {
        if (m_nStopTick == 0)
            m_nStopTick = CLowTime::TimeGetTickApp();
    }
    else
    {
        m_nStopTick = 0;
    }
}

void CWaypointPassAnalyzer::OnRouteChanged(std::shared_ptr<Routing::IRoute>)
{
    ForgetLastCheck();
}

void CWaypointPassAnalyzer::ForgetLastCheck()
{
    m_nLastIndex = -1;
    m_bFinish = false;
    m_bPassed = false;
}

void CWaypointPassAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&&)
{
    m_pRouteTrace = Services().position.GetCurrentRouteTrace();
    m_bStoppedLong =
        m_bPassed && m_nStopTick != 0 && CLowTime::TimeGetTickApp() - m_nStopTick > kStoppedLongMilliseconds;
    m_position = m_location.m_position.l();
}

void CWaypointPassAnalyzer::AnalyzerTask()
{
    if (!m_pRouteTrace || m_pRouteTrace->GetStatus().IsOutOfRoute() || !m_position.IsValid())
    {
        ForgetLastCheck();
        return;
    }
    Library::CFuture<CWaypointPassInfo> check = CWaypointPassTask::CreateTask(
        Services().commonPool, m_pRouteTrace, m_position, m_location.m_speed, m_bStoppedLong, m_bPassed, m_nLastIndex);
    const std::shared_ptr<CWaypointPassAnalyzer> self = SharedSelf<CWaypointPassAnalyzer>();
    Started();
    check
        .Then(
            "WaypointPassResult",
            [self](Library::CFuture<CWaypointPassInfo> info) { self->CheckDone(info.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "WaypointPassFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CWaypointPassAnalyzer::CheckDone(const CWaypointPassInfo& info)
{
    if (info.m_bPassed && info.m_bPassed != m_bPassed)
    {
        if (info.m_bFinish)
            Signals().m_finishReached.emit();
        else
            Signals().m_waypointPassed.emit(static_cast<unsigned int>(info.m_nIndex));
    }
    m_nLastIndex = info.m_nIndex;
    m_bFinish = info.m_bFinish;
    m_bPassed = info.m_bPassed;
    Finished();
}

void CWaypointPassAnalyzer::NotifyWithLastValue(bool reset)
{
    // Stopping clears nothing a listener shows. A waypoint only approached (its last metres checked, not passed) is
    // no pass: told, it would mark its part passed.
    if (reset || !m_bPassed)
        return;
    if (m_bFinish)
        Signals().m_finishReached.emit();
    else if (m_nLastIndex >= 0)
        Signals().m_waypointPassed.emit(static_cast<unsigned int>(m_nLastIndex));
}
}  // namespace Navigation
