/*
 * Gives the shared navigation step its C++ side: it computes an offline route, starts navigation
 * along it, feeds in positions and passes directions, warnings, the arrival and the source's end
 * on as events. A Drive holds one such run and is listener and navigation delegate at once.
 * Compute leads to Navigate through the route's answer, and End takes down whatever has been set
 * up by then. The two functions of the NavigationApi share one slot for the Drive, which navigate
 * fills and end empties.
 */
#include "MorvaApiDemo/Cpp/NavigationStep.h"

#include "MorvaApiDemo/Common/NavigationCases.h"
#include "MorvaApiDemo/Cpp/OfflineRoute.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Navigation/NavigationManagerServiceLocator.h"
#include "Core/Navigation/TrafficNotification.h"
#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Routing/PositionSource/RoutePositionSource.h"

#include <memory>
#include <string>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
using Morva::Navigation::NavigationManager;

// Sorts a warning by its dynamic type. Camera, crossing and curve carry a position, speeding a
// limit, and the last two a kind alone. A null warning or another type returns the default
// HeardWarning.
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
        // Adding a half before the cast rounds to the nearest whole number: 49.7 becomes 50.2 and
        // then 50, where the cast alone would give 49.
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

    // A failure is reported with length 0 and its reason; with a route, it is Navigate that
    // reports.
    void Compute(const RouteEnd& from, const RouteEnd& to)
    {
        m_route = std::make_unique<OfflineRoute>(from, to,
                                                 [this](const Morva::Router::RoutePtr& route, std::string failure)
                                                 {
                                                     if (!route)
                                                         return m_computed(0, std::move(failure));
                                                     Navigate(route);
                                                 });
    }

    // Undoes Compute and Navigate, however far they came. Signals are cut first, so that stopping
    // the parts below sends no events to the step, and a route still being computed is cancelled
    // by its destructor.
    void End()
    {
        disconnect_all();
        m_route.reset();
        if (const auto navigation = Morva::Navigation::NavigationManagerServiceLocator::Shared())
        {
            // The manager holds a plain pointer to this object, so it is cleared before the Drive
            // is destroyed.
            navigation->m_delegate = nullptr;
            navigation->StopNavigation();
        }
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.StopPositioning();
        // Positioning is stopped before its source is taken away, and the Drive gives up its own
        // share of the source last.
        positioning.SetPositionDataSource(nullptr);
        m_source.reset();
    }

private:
    // Reports once through m_computed: a reason when navigation or the simulated source cannot be
    // had, otherwise the route's length after positioning has been started.
    void Navigate(const Morva::Router::RoutePtr& route)
    {
        const auto navigation = Morva::Navigation::NavigationManagerServiceLocator::Shared();
        if (!navigation || !navigation->StartNavigationWithRoute(route))
            return m_computed(0, "navigation did not start along the route");
        // Set once navigation has started, so a refused start leaves no delegate behind.
        navigation->m_delegate = this;
        navigation->OnDirectionChanged.connect(this, &Drive::Direction);
        navigation->OnFinishReached.connect(this, &Drive::Arrived);
        // An empty log path selects the simulated drive along the route; otherwise the log is
        // replayed. The pace applies to the simulated drive alone.
        if (m_log.empty())
        {
            m_source = Morva::Router::RoutePositionSource::CreateRoutePositionSource(route);
            if (!m_source)
                return m_computed(0, "the route has no simulated source");
            m_source->SetSpeedMultiplier(kRoutePace);
        }
        else
            m_source = Morva::Position::GPSLogDataSource::CreateGPSLogDataSource(m_log.string());
        // Connected before positioning starts, so that even a very short replay has its end heard.
        m_source->OnDataSourceStateChanged.connect(this, &Drive::SourceState);
        Morva::Position::PositioningManager& positioning =
            Morva::Position::PositioningManager::SharedPositioningManager();
        positioning.SetPositionDataSource(m_source);
        positioning.StartPositioning();
        m_computed(route->length, {});
    }

    void Direction(const Morva::Navigation::DirectionInfo& direction)
    {
        const Morva::Router::Maneuver& next = direction.primaryManeuver;
        // A direction without a valid primary maneuver is passed over and raises no event.
        if (next.valid)
            m_events.maneuver({static_cast<uint32_t>(next.type), next.roundaboutExitIndex, next.nextRoadName,
                               next.distanceFromStart});
    }

    void Arrived() { m_events.arrived(); }

    void SourceState(Morva::Position::EDataSourceState state)
    {
        // The other states of the source are not reported to the step.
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
    std::unique_ptr<OfflineRoute> m_route;
    // Shared with the positioning manager, which is handed the same source; empty until Navigate
    // makes it.
    std::shared_ptr<Morva::Position::PositionDataSourceSimulator> m_source;
};

NavigationApi CppNavigationApi()
{
    // The functions in the NavigationApi must be copyable and a unique_ptr is not, so it sits
    // inside a shared_ptr. Their copies then work on the same Drive.
    const auto drive = std::make_shared<std::unique_ptr<Drive>>();
    NavigationApi api;
    // The coordinates are the caller's, while the street names come from the run's fixed route
    // ends.
    api.navigate = [drive](double fromLatitude, double fromLongitude, double toLatitude, double toLongitude,
                           const std::filesystem::path& log, NavigationEvents events, auto computed)
    {
        *drive = std::make_unique<Drive>(log, std::move(events), std::move(computed));
        (*drive)->Compute({kRouteStart.street, fromLatitude, fromLongitude},
                          {kRouteEnd.street, toLatitude, toLongitude});
    };
    api.end = [drive]
    {
        // Without a drive begun, end finds the slot empty and does nothing.
        if (*drive)
            (*drive)->End();
        drive->reset();
    };
    return api;
}
}  // namespace

void NavigateTheDrive(const StepRun& step, const std::filesystem::path& log)
{
    // The log is made absolute before the step starts, so it does not depend on the working
    // directory later.
    RunNavigationStep(step, CppFramework(), CppNavigationApi(), std::filesystem::absolute(log), ProgramFolder());
}

void NavigateTheRoute(const StepRun& step)
{
    // The empty log path makes Navigate choose the simulated source.
    RunNavigationStep(step, CppFramework(), CppNavigationApi(), {}, ProgramFolder());
}
}  // namespace MorvaApiDemo
