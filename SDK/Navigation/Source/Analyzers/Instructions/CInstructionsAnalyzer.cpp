/*
 * Runs a voice instruction builder on a pool after a fix and publishes the record it fills if that
 * differs from the last one. PrepareParams picks or makes the builder for the route's vehicle and
 * passes it the trajectory, AnalyzerTask starts the run, and Notify queues the publication on the
 * dispatcher. The builder lives on from run to run, so its state carries over until the vehicle
 * type changes. A force request travels from m_bForceRequest into the builder and is taken back
 * when the result is published.
 */
#include "Navigation/Source/Analyzers/Instructions/CInstructionsAnalyzer.h"

#include "Navigation/Source/Analyzers/Framework/CWarnAnalyzerManager.h"
#include "Navigation/Source/Instructions/CVoiceInstructionsCar.h"
#include "Navigation/Source/Instructions/CVoiceInstructionsPed.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

#include <utility>

namespace Navigation
{
namespace
{
// The end of the route part the vehicle is on has been reached (navigation marks it on the dispatcher): nothing more
// is said of it, and after the finish nothing more of the route.
bool PartReached(Routing::CRouteTrace& trace)
{
    // Without an associated part nothing counts as reached, and the instructions go on.
    const Routing::CTrackWPPartInterface* part = trace.GetAssociatedWPPart();
    return part && part->IsPassed();
}
}  // namespace

Library::CFuture<Audio::CInstructionData> CInstructionTask::CreateTask(std::shared_ptr<CVoiceInstructions> builder,
                                                                       const Position::CLocationBundle& location,
                                                                       Library::IExecutor& pool)
{
    CInstructionTask task;
    task.m_pBuilder = std::move(builder);
    task.m_location = location;
    // The lambda owns a copy of the task, so the location is fixed for the run, while the builder
    // is shared with the analyzer and keeps what it learns.
    return Library::Async("VoiceInstruction", pool,
                          [task]() mutable
                          {
                              Audio::CInstructionData data;
                              task.UpdateStatus(data);
                              return data;
                          });
}

bool CInstructionTask::UpdateStatus(Audio::CInstructionData& data)
{
    return m_pBuilder->UpdateStatus(data, m_location);
}

CInstructionsAnalyzer::CInstructionsAnalyzer(CWarnAnalyzerManager* manager, bool alwaysForced)
    : CBaseAnalyzer(manager, EPace::AfterEachFix, AfterTheFix::kInstructions), m_bAlwaysForced(alwaysForced)
{
    // Connected from construction on, so that lanes and signs published before any car builder
    // exists are kept for it.
    Signals().m_lanesChanged.connect(this, &CInstructionsAnalyzer::KeepLanes);
    Signals().m_signpostsChanged.connect(this, &CInstructionsAnalyzer::KeepSigns);
}

void CInstructionsAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    Position::ISDKPosition& position = Services().position;
    m_location = position.GetLocation();
    m_pRouteTrace = position.GetCurrentRouteTrace();
    if (!m_pRouteTrace)
        return;
    const Routing::ERouteVehicle vehicle = m_pRouteTrace->GetCurrentVehicleType();
    if (m_pBuilder && vehicle == m_eBuilderVehicle)
    {
        // A builder that is still forced is left alone: passing it a request of false would cancel
        // a force that has not led to a publication yet.
        if (!m_pBuilder->IsForced())
            m_pBuilder->SetForced(m_bForceRequest);
    }
    else
    {
        // Any change of vehicle drops the old builder's state with it.
        if (vehicle == Routing::Pedestrian)
            m_pBuilder = std::make_shared<CVoiceInstructionsPed>(position);
        else
        {
            auto car = std::make_shared<CVoiceInstructionsCar>(Services(), Signals(), /*hasRoute=*/true);
            // Published before the builder was made (the signpost ahead at the start), and not again until it
            // changes: the builder hears it now.
            car->OnLanes(m_lastLanes);
            car->OnNaviSign(m_lastSigns);
            m_pBuilder = std::move(car);
        }
        m_eBuilderVehicle = vehicle;
        m_pBuilder->SetAlwaysForced(m_bAlwaysForced);
        // A new builder takes both sources of force, so a request made just before a change of
        // vehicle is not lost.
        m_pBuilder->SetForced(m_bAlwaysForced || m_bForceRequest);
    }
    // The builder has the request now. Left set, it would force the following run as well.
    m_bForceRequest = false;
    // The trajectory is given away here, so this has to come after the builder has been chosen.
    m_pBuilder->PrepareParams(std::move(trajectory));
}

void CInstructionsAnalyzer::AnalyzerTask()
{
    // Off the route the empty record replaces the last instruction, so an outdated one does not
    // stay with the listeners.
    if (!m_pRouteTrace || m_pRouteTrace->GetStatus().IsOutOfRoute() || !m_pBuilder)
    {
        Notify(Audio::CInstructionData());
        return;
    }
    // Nothing is published here, not even an empty record, so m_lastInstruction stays as it was.
    if (PartReached(*m_pRouteTrace))
        return;
    const std::shared_ptr<CInstructionsAnalyzer> self = SharedSelf<CInstructionsAnalyzer>();
    Started();
    CInstructionTask::CreateTask(m_pBuilder, m_location, Manager().AnalyzersPool())
        .Then(
            "VoiceInstructionBuilt",
            [self](Library::CFuture<Audio::CInstructionData> built) { self->Notify(built.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "VoiceInstructionFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CInstructionsAnalyzer::Notify(const Audio::CInstructionData& data)
{
    const std::shared_ptr<CInstructionsAnalyzer> self = SharedSelf<CInstructionsAnalyzer>();
    PublishLater("VoiceInstructionPublish",
                 [self, data]
                 {
                     self->m_bForceRequest = false;
                     // Done before the comparison below, so that a forced run ends its force even
                     // when its record is not published.
                     if (self->m_pBuilder)
                         self->m_pBuilder->SetForced(self->m_bAlwaysForced);
                     // After ForceInstruction the last record is blank, so an announcement
                     // identical to the previous one passes this test.
                     if (data == self->m_lastInstruction)
                         return;
                     // The finish or the waypoint was reached while the run was out: too late to announce.
                     if (data.m_eSoundFlag != Audio::CInstructionData::SoundFlagNone && self->m_pRouteTrace &&
                         PartReached(*self->m_pRouteTrace))
                         return;
                     // Stored before the signal goes out, so a listener that asks for the last
                     // value during the emit gets this record. A record dropped above is not
                     // stored, and later runs are compared with the one published before it.
                     self->m_lastInstruction = data;
                     self->Signals().m_instructionReady.emit(self->m_lastInstruction);
                 });
}

void CInstructionsAnalyzer::NotifyWithLastValue(bool reset)
{
    // A reset tells the listeners to clear but leaves m_lastInstruction alone.
    Signals().m_instructionReady.emit(reset ? Audio::CInstructionData() : m_lastInstruction);
}

void CInstructionsAnalyzer::ForceInstruction()
{
    m_bForceRequest = true;
    // Forcing the builder is not enough: without this the repeated record would equal the last one
    // and be dropped.
    m_lastInstruction = Audio::CInstructionData();
}
}  // namespace Navigation
