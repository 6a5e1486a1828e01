/*
 * Looks for a dangerous turn ahead on the trajectory and publishes it, with a sound where one is
 * due. PrepareParams collects the inputs, AnalyzerTask hands them to a CDangerTurnTask on the
 * common pool, and Notify brings the result to a deferred publication. There CTurnPublication
 * decides separately whether listeners are told and whether a warning is sounded.
 */
#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnAnalyzer.h"

#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnTask.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"

#include <utility>

namespace Navigation
{
void CDangerTurnAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    m_location = Services().position.GetLocation();
    m_trajectory = std::move(trajectory);
    // The task gets two trajectory objects, and the second is made here, before the run starts.
    // Without a trajectory both pointers are null, which AnalyzerTask checks.
    m_trajectoryClone = m_trajectory ? std::shared_ptr<Position::ITrajectory>(m_trajectory->Clone()) : nullptr;
    m_routeTrace = Services().position.GetCurrentRouteTrace();
    m_eVehicleType = Services().position.GetCurrentVehicleType();
}

void CDangerTurnAnalyzer::AnalyzerTask()
{
    if (!m_trajectory || !m_trajectoryClone || m_eVehicleType == Routing::ERouteVehicle::Pedestrian)
    {
        // Pedestrians, and runs without a trajectory, publish an empty turn, which takes back one
        // that was shown before.
        Notify(CTurnInfo());
        return;
    }
    const std::shared_ptr<CDangerTurnAnalyzer> self = SharedSelf<CDangerTurnAnalyzer>();
    // Has to precede the task, which could otherwise finish the run before it is marked as
    // started.
    Started();
    // The result step runs inline, wherever the task completes; that suffices because Notify only
    // queues the publication. A failed task ends the run and leaves the last turn as it was.
    CDangerTurnTask::CreateTask(Services().commonPool, m_trajectory, m_trajectoryClone, m_routeTrace, m_location)
        .Then(
            "DangerTurnFound", [self](Library::CFuture<CTurnInfo> turn) { self->Notify(turn.GetValue()); },
            Library::InlineExecutor())
        .OnFailure(
            "DangerTurnFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CDangerTurnAnalyzer::NotifyWithLastValue(bool reset)
{
    Signals().m_dangerTurnChanged.emit(reset ? CTurnInfo() : m_publication.Last());
}

void CDangerTurnAnalyzer::Notify(const CTurnInfo& turn)
{
    PublishLater("DangerTurnChanged",
                 [this, turn]
                 {
                     // Decided inside the queued step, so the record of turns changes in the order
                     // in which they are published.
                     const CTurnPublication::Decision decision = m_publication.Receive(turn);
                     if (decision.sound)
                         Signals().m_audioWarningReady.emit(std::make_shared<CTurnInfo>(turn));
                     if (decision.publish)
                         Signals().m_dangerTurnChanged.emit(turn);
                 });
}

CTurnPublication::Decision CTurnPublication::Receive(const CTurnInfo& turn)
{
    Decision decision;
    // A turn equal to the last one changes nothing: neither flag is set, and the record of warned
    // turns isn't touched.
    if (!(m_lastTurn != turn))
        return decision;
    // Set before the merge test, so a turn the vehicle is already in still reaches the listeners,
    // though without a sound.
    decision.publish = true;
    // Once in a turn, it is not warned of on this approach.
    if (turn.m_bMerged)
        m_warned.Silence(turn.m_position);
    else
        decision.sound = m_warned.Warn(turn.m_position, turn.m_distance);
    // Remembered for silent turns as well, so that repeating one is dropped by the test above.
    m_lastTurn = turn;
    return decision;
}
}  // namespace Navigation
