#include "MorvaApiDemo/Cpp/NavigationStep.h"

#include "MorvaApiDemo/Common/NavigationCases.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Navigation/TrafficNotification.h"
#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Routing/Manager/RouteManager.h"

#include <memory>
#include <string>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
using Morva::Navigation::NavigationManager;
using Morva::Router::RouteManager;

HeardWarning Heard(Morva::Navigation::WarningInfo* warning)
{
    using Kind = HeardWarning::EKind;
    HeardWarning heard;
    const auto placed = [&heard](Kind kind, const Morva::Position::GeoCoordinates& at)
    {
        heard.kind = kind;
        heard.placed = true;
        heard.latitude = at.latitude;
        heard.longitude = at.longitude;
    };
    if (const auto* camera = dynamic_cast<Morva::Navigation::RadarInfo*>(warning))
        placed(Kind::SpeedCamera, camera->position);
    else if (const auto* crossing = dynamic_cast<Morva::Navigation::RailwayInfo*>(warning))
        placed(Kind::LevelCrossing, crossing->position);
    else if (const auto* curve = dynamic_cast<Morva::Navigation::TurnInfo*>(warning))
        placed(Kind::DangerousCurve, curve->position);
    else if (const auto* limit = dynamic_cast<Morva::Navigation::SpeedLimitInfo*>(warning))
    {
        heard.kind = Kind::Speeding;
        heard.limit = static_cast<int32_t>(limit->speedLimit + 0.5f);
    }
    else if (dynamic_cast<Morva::Traffic::TrafficNotification*>(warning))
        heard.kind = Kind::Traffic;
    else if (dynamic_cast<Morva::Navigation::AlternativeRouteInfo*>(warning))
        heard.kind = Kind::FasterRoute;
    return heard;
}

// The computation of the route, then the drive along it: the application's listener and its navigation delegate,
// which lets every sound be heard and tells of each warning.
class Drive : public Morva::Sigslot::has_slots<>, public Morva::Navigation::NavigationManagerDelegate
{
public:
    Drive(std::filesystem::path log, NavigationEvents events, std::function<void(int32_t, std::string)> computed)
        : m_log(std::move(log)), m_events(std::move(events)), m_computed(std::move(computed))
    {
    }

    void Compute(const Morva::Position::GeoCoordinates& from, const Morva::Position::GeoCoordinates& to)
    {
        const std::shared_ptr<RouteManager> routes = RouteManager::SharedRouteManager();
        routes->PrimaryRouteComputed.connect(this, &Drive::Computed);
        routes->RouteComputeFailed.connect(this, &Drive::Failed);
        const Morva::Router::RouteComputeMode::Ptr mode =
            Morva::Router::RouteComputeModeFactory::CreateDefaultRouteComputeMode();
        mode->SetRouteComputeService(Morva::Router::ERoutingService::Offline);
        mode->EnableAlternatives(false);
        using Morva::Router::Waypoint;
        m_job = routes->CalculateRouteWithStops(
            {Waypoint::WaypointWithPosition(from, Morva::Router::EWaypointType::Start, "Boulevard Albert 1er",
                                            Morva::Router::EWaypointStatus::Ahead),
             Waypoint::WaypointWithPosition(to, Morva::Router::EWaypointType::End, "Avenue de la Costa",
                                            Morva::Router::EWaypointStatus::Ahead)},
            mode);
    }

    void End()
    {
        disconnect_all();
        if (const auto navigation = Morva::Navigation::NavigationManagerServiceLocator::Shared())
        {
            navigation->m_delegate = nullptr;
            navigation->StopNavigation();
        }
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.StopPositioning();
        positioning.SetPositionDataSource(nullptr);
        m_source.reset();
    }

private:
    bool OfThisJob(const RouteManager::RouteIDPtr& id) const
    {
        return m_job && id && id->GetRouteProcessID() == m_job->GetRouteProcessID();
    }

    void Computed(const RouteManager::RouteIDPtr id, const Morva::Router::RoutePtr route,
                  const Morva::Router::ERouteManagerError&, const RouteManager::Flags&)
    {
        if (!OfThisJob(id))
            return;
        m_job.reset();
        const auto navigation = Morva::Navigation::NavigationManagerServiceLocator::Shared();
        if (!navigation || !navigation->StartNavigationWithRoute(route))
            return m_computed(0, "navigation did not start along the route");
        navigation->m_delegate = this;
        navigation->OnDirectionChanged.connect(this, &Drive::Direction);
        navigation->OnFinishReached.connect(this, &Drive::Arrived);
        m_source = Morva::Position::GPSLogDataSource::CreateGPSLogDataSource(m_log.string());
        m_source->OnDataSourceStateChanged.connect(this, &Drive::SourceState);
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.SetPositionDataSource(m_source);
        positioning.StartPositioning();
        m_computed(route->length, {});
    }

    void Failed(const RouteManager::RouteIDPtr id, const Morva::Router::ERouteManagerError& error)
    {
        if (OfThisJob(id))
            m_computed(0, "the route could not be computed: error " + std::to_string(static_cast<int>(error)));
    }

    void Direction(const Morva::Navigation::DirectionInfo& direction)
    {
        const Morva::Router::Maneuver& next = direction.primaryManeuver;
        if (next.valid)
            m_events.maneuver({static_cast<uint32_t>(next.type), next.roundaboutExitIndex, next.nextRoadName,
                               next.distanceFromStart});
    }

    void Arrived() { m_events.arrived(); }

    void SourceState(Morva::Position::EDataSourceState state)
    {
        if (state == Morva::Position::EDataSourceState::Finished)
            m_events.replayed();
    }

    bool ShouldPlayAudioWarning(Morva::Navigation::WarningInfo* warning) override
    {
        m_events.warning(Heard(warning));
        return true;
    }
    bool ShouldPlayAudioInstruction(const Morva::Navigation::VoiceInstruction&) override { return true; }

    const std::filesystem::path m_log;
    const NavigationEvents m_events;
    const std::function<void(int32_t, std::string)> m_computed;
    RouteManager::RouteIDPtr m_job;
    std::shared_ptr<Morva::Position::GPSLogDataSource> m_source;
};

NavigationApi CppNavigationApi()
{
    const auto drive = std::make_shared<std::unique_ptr<Drive>>();
    NavigationApi api;
    api.navigate = [drive](double fromLatitude, double fromLongitude, double toLatitude, double toLongitude,
                           const std::filesystem::path& log, NavigationEvents events, auto computed)
    {
        *drive = std::make_unique<Drive>(log, std::move(events), std::move(computed));
        (*drive)->Compute({fromLatitude, fromLongitude}, {toLatitude, toLongitude});
    };
    api.end = [drive]
    {
        if (*drive)
            (*drive)->End();
        drive->reset();
    };
    return api;
}
}  // namespace

void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log)
{
    RunNavigationStep(step, CppFramework(), CppNavigationApi(), std::filesystem::absolute(log), ProgramFolder());
}
}  // namespace MorvaApiDemo
