/*
 * Takes a snapshot of the vehicle in PrepareParams, searches the trajectory for motorway exits on
 * a pool and publishes the result from the dispatcher. PrepareParams has to run before
 * AnalyzerTask, which reads the location, trajectory and vehicle type it stored. The list in
 * m_lastValue closes the loop: it is what a new result is compared with, and it is handed to the
 * next search so that known exits need not be read again.
 */
#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitSearch.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <utility>

namespace Navigation
{
void CHighwayExitAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    m_location = Services().position.GetLocation().SnappedOrRaw();
    m_pTrajectory = std::move(trajectory);
    m_eVehicleType = Services().position.GetCurrentVehicleType();
}

void CHighwayExitAnalyzer::AnalyzerTask()
{
    // With nothing to search, an empty list takes the normal publication path, so exits published
    // earlier are withdrawn.
    if (!m_location.IsValid() || !m_pTrajectory || m_eVehicleType == Routing::Pedestrian)
    {
        Notify({});
        return;
    }
    const std::shared_ptr<CHighwayExitAnalyzer> self = SharedSelf<CHighwayExitAnalyzer>();
    Started();
    // The callbacks hold self, which keeps the analyzer alive until the task ends. A failed search
    // ends the run without a publication, so the previous list stays.
    CHighwayExitSearch::CreateTask(m_lastValue, m_pTrajectory, Services().mapReader, Manager().AnalyzersPool())
        .Then(
            "HighwayExitsFound",
            [self](Library::CFuture<CHighwayExitSearch::Exits> found) { self->Notify(found.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "HighwayExitsFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CHighwayExitAnalyzer::Notify(std::vector<CHighwayExitInfo> exits)
{
    PublishChanged("HighwayExitsPublish", std::move(exits), m_lastValue, Signals().m_highwayExitsChanged);
}

void CHighwayExitAnalyzer::NotifyWithLastValue(bool reset)
{
    Signals().m_highwayExitsChanged.emit(reset ? std::vector<CHighwayExitInfo>() : m_lastValue);
}
}  // namespace Navigation
