/*
 * Decides when a search for a faster route is launched and passes its results on. PrepareParams
 * stores the trace, location and trajectory that the next AnalyzerTask works on, so it has to run
 * first. A launch outlives the run that started it, and its outcome arrives later; the last result
 * is therefore kept between runs, to withdraw a reported route once its split point is passed and
 * to keep unchanged results silent.
 */
#include "Navigation/Source/Analyzers/Scout/CScoutAnalyzer.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

namespace Navigation
{
namespace
{
constexpr unsigned int kWatchedInterval = 10;
constexpr unsigned int kOnlineInterval = 300;
constexpr unsigned int kOfflineInterval = 600;

bool IsOffline(const std::shared_ptr<Routing::CRouteTrace>& trace)
{
    // A missing trace or route counts as not offline, so the callers then take the online branch.
    return trace && trace->GetRoute() && trace->GetRoute()->GetService() == Routing::Offline;
}
}  // namespace

CScoutAnalyzer::CScoutAnalyzer(CWarnAnalyzerManager* manager) : CBaseAnalyzer(manager)
{
    Signals().m_currentRouteChanged.connect(this, &CScoutAnalyzer::RouteUpdated);
    Services().routing.ScoutComputeFinished.connect(this, &CScoutAnalyzer::ScoutFinished);
    Services().routing.RouteComputeError.connect(this, &CScoutAnalyzer::OfflineScoutFailed);
}

CScoutAnalyzer::~CScoutAnalyzer()
{
    // A deadline still running must not outlast the analyzer; 0 means that no timer is set.
    if (m_nDeadlineTimer != 0)
        Services().timer.Cancel(m_nDeadlineTimer);
}

void CScoutAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    m_pRouteTrace = Services().position.GetCurrentRouteTrace();
    m_location = Services().position.GetLocation().SnappedOrRaw();
    m_pTrajectory = std::move(trajectory);
}

void CScoutAnalyzer::AnalyzerTask()
{
    // Without a trajectory, a trace or a valid fix, a route reported earlier is withdrawn too.
    if (!m_pTrajectory || !m_pRouteTrace || !m_location.IsValid())
    {
        Notify(CScoutInfo());
        return;
    }
    // A simulated drive looks for nothing faster.
    if (Services().position.GetLocation().m_status.m_source == Position::CLocationStatus::ELocationSource::Simulation)
        return;
    const uint32_t now = CLowTime::TimeGetCurrentTime();
    // The signed difference stays right when the unsigned clock wraps: from 0xFFFFFFF0 to 0x300 it
    // is 0x310, or 784 seconds, which is more than 600.
    if (static_cast<int32_t>(now - m_nLastRunTime) > static_cast<int32_t>(AnalyserUpdateInterval()))
    {
        // Set before the launch, so that a launch that fails also waits a full interval before the
        // next try.
        m_nLastRunTime = now;
        if (IsOffline(m_pRouteTrace))
            TryRunScout();
        else
            TryRunScoutOnline();
    }
    // A reported faster route stays while the vehicle has not passed where it leaves.
    if (m_lastInfo.m_pRoute && m_lastInfo.m_splitPoint.IsValid() &&
        m_pRouteTrace->GetDistanceFromRouteStart() <= m_lastInfo.m_splitDistance.value())
        return;
    Notify(CScoutInfo());
}

unsigned int CScoutAnalyzer::AnalyserUpdateInterval() const
{
    if (Online::RemoteControlFlags(Services().remoteControl) == "scout")
        return kWatchedInterval;
    return IsOffline(m_pRouteTrace) ? kOfflineInterval : kOnlineInterval;
}

bool CScoutAnalyzer::NeedToRunScout()
{
    MORVA_LOG(Debug) << "Scout compute - Should run ?";
    if (!m_pRouteTrace || m_pRouteTrace->GetCurrentVehicleType() == Routing::Pedestrian)
        return false;
    if (!IsOffline(m_pRouteTrace))
        return false;
    std::vector<std::shared_ptr<Traffic::CTrafficEntry>> entries =
        Services().traffic.GetEntries(Library::LONGRECT::World);
    // The entries are compared as pointers, so new objects with the same content count as a
    // change. An empty stored list never counts as unchanged, which lets the first question after
    // a route change through. Asking stores the list: a second question with the same entries gets
    // false.
    const bool unchanged = !m_trafficEntries.empty() && entries == m_trafficEntries;
    m_trafficEntries = std::move(entries);
    return !unchanged;
}

bool CScoutAnalyzer::IsResultValid(const CScoutInfo& info)
{
    return info.m_splitPoint.IsValid() && info.m_detourBoundary.IsValid();
}

void CScoutAnalyzer::Notify(const CScoutInfo& info)
{
    // The empty result sent by run after run stops here, so listeners hear of a withdrawal once.
    if (info == m_lastInfo)
    {
        Finished();
        return;
    }
    Signals().m_betterRouteFound.emit(info);
    m_lastInfo = info;
    if (info.m_pRoute)
        Signals().m_audioWarningReady.emit(std::make_shared<CScoutInfo>(info));
    Finished();
}

void CScoutAnalyzer::NotifyWithLastValue(bool reset)
{
    Signals().m_betterRouteFound.emit(reset ? CScoutInfo() : m_lastInfo);
}

void CScoutAnalyzer::RouteUpdated(std::shared_ptr<Routing::IRoute>)
{
    // A route change restarts the interval, so the first scout of a new route waits its full
    // length.
    m_nLastRunTime = CLowTime::TimeGetCurrentTime();
    m_trafficEntries.clear();
    // A scout of the previous route compares with a route no longer driven: its outcome is this empty result.
    AbandonLaunch();
    Notify(CScoutInfo());
}
}  // namespace Navigation
