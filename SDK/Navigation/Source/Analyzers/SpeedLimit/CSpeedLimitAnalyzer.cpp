/*
 * Looks up the speed limits along each run's trajectory and publishes the record when it has
 * changed, with a sound warning when speeding starts. PrepareParams takes the inputs, AnalyzerTask
 * starts the asynchronous lookup, and its result returns through Notify on the dispatcher, where
 * the warning is judged against the previous record.
 */
#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitAnalyzer.h"

#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitTask.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"

namespace Navigation
{
namespace
{
constexpr double kRearmMargin = 10.0 / 3.6;  // m/s below the limit
}  // namespace

void CSpeedLimitAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    m_location = Services().position.GetLocation().SnappedOrRaw();
    m_pTrajectory = std::move(trajectory);
    m_eVehicleType = Services().position.GetCurrentVehicleType();
}

void CSpeedLimitAnalyzer::AnalyzerTask()
{
    if (!m_pTrajectory || m_eVehicleType == Routing::ERouteVehicle::Pedestrian)
    {
        // An empty record goes through the normal publication, so a limit shown earlier is
        // withdrawn.
        Notify(CSpeedLimitInfo());
        return;
    }
    const CSpeedLimitTask::SpeedLimitMaps maps{Services().mapReader, Services().maps, Services().commonPool};
    Library::CFuture<CSpeedLimitTask::Info> lookup =
        CSpeedLimitTask::UpdateSpeedLimit(maps, m_pTrajectory, m_location.m_speed);
    const std::shared_ptr<CSpeedLimitAnalyzer> self = SharedSelf<CSpeedLimitAnalyzer>();
    Started();
    lookup
        .Then(
            "SpeedLimitPublish",
            [self](Library::CFuture<CSpeedLimitTask::Info> info) { self->Notify(*info.GetValue()); },
            Services().dispatcher)
        .OnFailure(
            "SpeedLimitFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CSpeedLimitAnalyzer::NotifyWithLastValue(bool reset)
{
    // A reset sends an empty record but leaves m_lastInfo as it was.
    Signals().m_speedLimitChanged.emit(reset ? CSpeedLimitInfo() : m_lastInfo);
}

void CSpeedLimitAnalyzer::Notify(const CSpeedLimitInfo& info)
{
    PublishChanged("SpeedLimitChanged", info, m_lastInfo, Signals().m_speedLimitChanged,
                   [this](const CSpeedLimitInfo& changed) { PlayWarnSound(changed); });
}

void CSpeedLimitAnalyzer::PlayWarnSound(const CSpeedLimitInfo& info)
{
    if (m_warning.Warns(info, m_lastInfo))
        Signals().m_audioWarningReady.emit(std::make_shared<CSpeedLimitInfo>(info));
}

bool CSpeedLimitAnalyzer::SpeedingWarning::Warns(const CSpeedLimitInfo& info, const CSpeedLimitInfo& last)
{
    // A new limit rearms the warning before the decision, so it can sound at once.
    if (!(info.m_currentLimit.value() == last.m_currentLimit.value()))
        m_bPlayed = false;
    const bool warns = !m_bPlayed && info.IsSpeeding();
    if (warns)
        m_bPlayed = true;
    // Rearms only for later records. At a limit of 50 km/h, a warning given at 60 is not repeated
    // after slowing to 45, but is after slowing to 40.
    if (info.m_currentLimit.value() - kRearmMargin >= info.m_vehicleSpeed.value())
        m_bPlayed = false;
    return warns;
}
}  // namespace Navigation
