/*
 * Looks for the next speed camera and follows average-speed sections from run to run.
 * PrepareParams takes the trajectory, location and vehicle, AnalyzerTask starts the camera search
 * on the pool, and Found decides on the dispatcher whether the result stands alone, opens a
 * section or belongs to one held in m_sectionRadars. Notify then ends the run, and m_lastInfo lets
 * it leave out an unchanged record.
 */
#include "Navigation/Source/Analyzers/Radar/CRadarAnalyzer.h"

#include "Navigation/Source/Analyzers/Radar/RadarSearch.h"
#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Navigation/Source/Interface/NavigationServices.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/System/CLowTime.h"

namespace Navigation
{
void CRadarAnalyzer::PrepareParams(std::unique_ptr<Position::ITrajectory>&& trajectory)
{
    // Another matched sequence: the section tracked on the old one means nothing on it.
    if (trajectory && m_trajectoryId && trajectory->GetId().Value() != *m_trajectoryId)
        m_sectionRadars.Clear();
    // A run without a trajectory leaves the id alone, so a section is kept if the same trajectory
    // comes back.
    if (trajectory)
        m_trajectoryId = trajectory->GetId().Value();
    m_pTrajectory = std::move(trajectory);
    m_location = Services().position.GetLocation().SnappedOrRaw();
    m_eVehicleType = Services().position.GetCurrentVehicleType();
}

void CRadarAnalyzer::AnalyzerTask()
{
    if (!m_pTrajectory || !m_location.IsValid() || !m_location.m_course.IsValid() ||
        m_eVehicleType == Routing::ERouteVehicle::Pedestrian)
    {
        Notify(CRadarInfo());
        return;
    }
    const std::shared_ptr<CRadarAnalyzer> self = SharedSelf<CRadarAnalyzer>();
    Started();
    // Read now, because the search walks this trajectory forward and Found needs the vehicle's
    // place again.
    const double d0 = m_pTrajectory->DistanceFromStart().value();
    RadarTask::GetRadarInfo(CameraSearch{Services().mapReader, Services().commonPool}, m_pTrajectory)
        .Then(
            "CameraFound", [self, d0](Library::CFuture<CRadarInfo> found) { self->Found(found.GetValue(), d0); },
            Services().dispatcher)
        .OnFailure(
            "CameraFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
}

void CRadarAnalyzer::Found(const CRadarInfo& info, double d0)
{
    const bool section = info.IsSectionRadar();
    if (section && !m_sectionRadars.Tracks(info))
    {
        // The camera search has moved the trajectory, and the search for the section starts at its
        // current position.
        m_pTrajectory->SetPosition(units::length::meter_t(d0));
        const std::shared_ptr<CRadarAnalyzer> self = SharedSelf<CRadarAnalyzer>();
        RadarTask::FindRadarPairs(CameraSearch{Services().mapReader, Services().commonPool}, m_pTrajectory, info)
            .Then(
                "CameraSection",
                [self, info, d0](Library::CFuture<std::vector<CRadarInfo>> found)
                {
                    const std::vector<CRadarInfo> cameras = found.GetValue();
                    // A section needs at least its first and its last camera; with no end found in
                    // range the list is empty and no camera is reported.
                    if (cameras.size() < 2)
                    {
                        self->Notify(CRadarInfo());
                        return;
                    }
                    self->m_sectionRadars.Append(cameras);
                    self->Notify(self->m_sectionRadars.Nearest(info, d0, CLowTime::TimeGetTickApp()));
                },
                Services().dispatcher)
            .OnFailure(
                "CameraSectionFailed", [self](std::exception_ptr) { self->Finished(); }, Services().commonPool);
        return;
    }
    // Between two cameras of a section the search may find none; the tracked section then still
    // supplies the next one.
    if (section || (!info.m_position.IsValid() && !m_sectionRadars.Empty()))
    {
        Notify(m_sectionRadars.Nearest(info, d0, CLowTime::TimeGetTickApp()));
        return;
    }
    Notify(info);
}

void CRadarAnalyzer::NotifyWithLastValue(bool reset)
{
    Signals().m_radarChanged.emit(reset ? CRadarInfo() : m_lastInfo);
}

void CRadarAnalyzer::Notify(const CRadarInfo& info)
{
    // An unchanged record sends neither signal nor warning, but the run is ended in either case.
    if (info != m_lastInfo)
    {
        PlayWarnSound(info);
        m_lastInfo = info;
        Signals().m_radarChanged.emit(info);
    }
    Finished();
}

void CRadarAnalyzer::PlayWarnSound(const CRadarInfo& info)
{
    if (m_warned.Warn(info.m_position, info.m_distance))
        Signals().m_audioWarningReady.emit(std::make_shared<CRadarInfo>(info));
}
}  // namespace Navigation
