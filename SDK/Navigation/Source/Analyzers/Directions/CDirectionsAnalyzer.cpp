/*
 * Runs the search for the next manoeuvres in the background and publishes its result.
 * PrepareParams stores the route trace and trajectory that AnalyzerTask then hands to
 * CDirectionsTask, so it has to come first.
 */
#include "Navigation/Source/Analyzers/Directions/CDirectionsAnalyzer.h"

#include "Navigation/Source/Analyzers/Directions/CDirectionsTask.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <utility>

namespace Navigation
{
void CDirectionsAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    m_pRouteTrace = Services().position.GetCurrentRouteTrace();
    m_pTrajectory = std::move(trajectory);
}

void CDirectionsAnalyzer::AnalyzerTask()
{
    if (!m_pRouteTrace || m_pRouteTrace->GetStatus().IsOutOfRoute())
    {
        Notify({});
        return;
    }
    const Library::CFuture<CDirectionInfo> info =
        CDirectionsTask::CreateTask(m_pRouteTrace, m_pTrajectory, Services().commonPool);
    // The callbacks hold this reference, which keeps the analyzer alive until the search has
    // ended.
    const std::shared_ptr<CDirectionsAnalyzer> self = SharedSelf<CDirectionsAnalyzer>();
    // Comes before the callbacks are attached, as the search may already be over by then and its
    // end must not precede the start.
    Started();
    // A failed search ends the run without publishing, so the last value stands.
    info.Then(
            "DirectionsFound", [self](Library::CFuture<CDirectionInfo> found) { self->Notify(found.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "DirectionsFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CDirectionsAnalyzer::Notify(CDirectionInfo info)
{
    PublishChanged("DirectionsPublish", std::move(info), m_lastValue, Signals().m_directionChanged);
}

void CDirectionsAnalyzer::NotifyWithLastValue(bool reset)
{
    // A reset sends the empty record but leaves m_lastValue as it is.
    Signals().m_directionChanged.emit(reset ? CDirectionInfo() : m_lastValue);
}
}  // namespace Navigation
