/*
 * Finds the signposts ahead for the current fix and publishes them through the signposts signal.
 * PrepareParams stores the inputs of a run, and AnalyzerTask, which works from those members
 * alone, must follow it. The search itself runs on the analyzers' pool inside CNaviSignTask, while
 * its continuations come back on the dispatcher.
 */
#include "Navigation/Source/Analyzers/NaviSign/CNaviSignAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Analyzers/NaviSign/CNaviSignTask.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <utility>

namespace Navigation
{
void CNaviSignAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    // The search moves the trajectory while it runs, so each run takes over one of its own.
    m_pTrajectory = std::move(trajectory);
    m_pRouteTrace = Services().position.GetCurrentRouteTrace();
    m_eVehicleType = Services().position.GetCurrentVehicleType();
    m_pRoadSignSettings = Services().mapReader.GetRoadSignSettings();
}

void CNaviSignAnalyzer::AnalyzerTask()
{
    // Without a route or for a walker there is nothing to search, and the empty list replaces
    // signs published earlier.
    if (!m_pTrajectory || !m_pRouteTrace || m_eVehicleType == Routing::Pedestrian)
    {
        Notify({});
        return;
    }
    const Library::CFuture<CNaviSignTask::Signs> signs =
        CNaviSignTask::CreateTask(m_pTrajectory, m_pRouteTrace, m_pRoadSignSettings, Services().mapReader,
                                  Manager().AnalyzersPool(), Services().dispatcher);
    // The continuations hold this pointer, so the analyzer outlives a search still under way.
    const std::shared_ptr<CNaviSignAnalyzer> self = SharedSelf<CNaviSignAnalyzer>();
    Started();
    signs
        .Then(
            "NaviSignsFound",
            [self, route = m_pRouteTrace->GetRoute()](Library::CFuture<CNaviSignTask::Signs> found)
            {
                self->m_pListRoute = route;
                self->Notify(found.GetValue());
            },
            Services().dispatcher)
        .OnFailure(
            "NaviSignsFailed",
            [self, route = m_pRouteTrace->GetRoute()](std::exception_ptr)
            {
                // A bad sign ahead keeps the last good list of the same route: it was right where it came from.
                if (route != self->m_pListRoute)
                    self->Notify({});
            },
            Services().dispatcher);
}

void CNaviSignAnalyzer::Notify(std::vector<CNaviSignInfo> signs)
{
    PublishChanged("NaviSignsPublish", std::move(signs), m_lastValue, Signals().m_signpostsChanged);
}

// Emits directly, without comparing. A reset sends an empty list but leaves m_lastValue as it is,
// so a later call without reset sends the old list again.
void CNaviSignAnalyzer::NotifyWithLastValue(bool reset)
{
    Signals().m_signpostsChanged.emit(reset ? std::vector<CNaviSignInfo>() : m_lastValue);
}
}  // namespace Navigation
