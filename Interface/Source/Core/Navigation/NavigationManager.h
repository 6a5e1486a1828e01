#pragma once

// Turn-by-turn navigation along a public route. One manager exists while the framework runs, made by the public
// context and reached through NavigationManagerServiceLocator. Commands are queued for the engine thread and return at
// once; queries wait for it. Every result of the engine's analyzers arrives on one of the signals, on the main
// thread, once per engine result (the engine publishes a result when it changed; NotifyWithLastValue asks for the
// current one again). Which results are produced at all is chosen with SetActiveNotifications: all from the start.
// Its voice instructions and warnings are heard as they come, unless a delegate (m_delegate) says otherwise.
//
//   const auto navigation = Morva::Navigation::NavigationManagerServiceLocator::Shared();
//   navigation->OnDirectionChanged.connect(&listener, &CListener::OnDirection);
//   navigation->StartNavigationWithRoute(route);
//   ...
//   navigation->StopNavigation();

#include "Core/Navigation/GuidanceInfo.h"
#include "Core/Navigation/LaneInfo.h"
#include "Core/Navigation/NavigationManagerDelegate.h"
#include "Core/Navigation/OnRouteInfo.h"
#include "Core/Navigation/PlaceResults.h"
#include "Core/Navigation/WarningResults.h"
#include "Core/Navigation/WarningsSettings.h"
#include "Core/Private/MorvaSigslot.h"
#include "Core/Routing/Route.h"
#include "Core/Routing/RoutingEnums.h"
#include "Core/Routing/Waypoint.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Morva::Navigation
{
class NavigationManagerSignals
{
public:
    Sigslot::signal<const StreetInfo&> OnCurrentStreetChanged;
    Sigslot::signal<const SpeedLimitInfo&> OnSpeedLimitChanged;
    Sigslot::signal<const LaneAssistInfo&> OnLaneAssistChanged;
    Sigslot::signal<const std::vector<NaviSignInfo>&> OnSignpostsChanged;
    Sigslot::signal<const DirectionInfo&> OnDirectionChanged;
    Sigslot::signal<const RailwayInfo&> OnRailwayCrossingChanged;
    Sigslot::signal<const TurnInfo&> OnSharpCurveChanged;
    // The places reachable from the route ahead, nearest first, each POI with its identifier in these lists.
    Sigslot::signal<const std::vector<PoiOnRouteInfo>&> OnPoisOnRouteChanged;
    // The watched places near the vehicle.
    Sigslot::signal<const std::vector<Places::PoiQuickInfo>&> OnPoisChanged;
    // A faster route, or its end (no route).
    Sigslot::signal<const AlternativeRouteInfo&> OnBetterRouteFound;
    Sigslot::signal<const std::vector<HighwayExitInfo>&> OnHighwayExitsChanged;
    Sigslot::signal<const RadarInfo&> OnRadarChanged;
    // The passed waypoint's place in GetCurrentRouteWaypoints: 1 for the first via point.
    Sigslot::signal<unsigned int> OnWaypointPassed;
    // Instead of OnWaypointPassed at the destination.
    Sigslot::signal<> OnFinishReached;
    Sigslot::signal<Router::ETransportMode> OnTransportModeChanged;
    Sigslot::signal<const OnRouteInfo&> OnRouteInfoChanged;
    // The route followed from now on; empty when navigation stopped.
    Sigslot::signal<const std::shared_ptr<Router::Route>&> OnRouteUpdated;
    // The answer to GetCamerasOnRoute: the cameras in the order driven, their distances from the route's start, and
    // a new public object of the route asked about.
    Sigslot::signal<const std::vector<RadarInfo>&, const std::shared_ptr<Router::Route>&> OnRadarsOnRoute;
};

class NavigationManager : public NavigationManagerSignals
{
public:
    // The kinds of result, each produced by one engine analyzer.
    enum class ENaviNotification : int32_t
    {
        Invalid = -1,
        SpeedLimit = 0,       // OnSpeedLimitChanged
        Lanes = 1,            // OnLaneAssistChanged
        Signposts = 2,        // OnSignpostsChanged
        RailwayCrossing = 3,  // OnRailwayCrossingChanged
        SharpCurve = 4,       // OnSharpCurveChanged
        PoisOnRoute = 5,      // OnPoisOnRouteChanged
        CurrentStreet = 6,    // OnCurrentStreetChanged
        Direction = 7,        // OnDirectionChanged
        InstructionAudio = 8,  // the voice instructions heard
        WaypointPassed = 9,   // OnWaypointPassed, OnFinishReached
        Radar = 10,           // OnRadarChanged
        HighwayExit = 11,     // OnHighwayExitsChanged
        TransportMode = 12,   // OnTransportModeChanged
        RouteInfo = 13,       // OnRouteInfoChanged
        Pois = 14,            // OnPoisChanged
        BetterRoute = 15,     // OnBetterRouteFound
    };

    virtual ~NavigationManager() = default;

    // The route followed; empty when none is.
    virtual std::shared_ptr<Router::Route> GetCurrentRoute() = 0;
    // The share of the route driven, 0 to 1; 0 when no route is followed.
    virtual float GetRouteProgress() = 0;
    // Whole metres and seconds left; 0 when no route is followed.
    virtual int32_t GetRouteDistanceToDestination() = 0;
    virtual int32_t GetRouteTimeToDestination() = 0;
    // The start (reached), then the end of each route part, reached once its part was driven; empty when no route
    // is followed.
    virtual std::vector<std::shared_ptr<Router::Waypoint>> GetCurrentRouteWaypoints() = 0;
    // False for an empty route or one the route manager did not make; the same route again changes nothing.
    virtual bool StartNavigationWithRoute(std::shared_ptr<Router::Route> route) = 0;
    // Every speed camera along the route, later on OnRadarsOnRoute; nothing for an empty route or one the route
    // manager did not make, and no answer when the cameras cannot be read.
    virtual void GetCamerasOnRoute(std::shared_ptr<Router::Route> route) = 0;
    virtual void StopNavigation() = 0;
    virtual bool IsNavigating() = 0;
    // Whether navigation goes on while the application runs in the background; off by default.
    virtual void SetEnableBackgroundNavigation(bool enable) = 0;
    virtual bool GetEnableBackgroundNavigation() = 0;
    // The current result of that kind again, on its signal, when its analyzer runs.
    virtual void NotifyWithLastValue(ENaviNotification notification) = 0;
    // The voice instruction of the manoeuvre ahead again, heard as any other (the delegate asked), when voice
    // instructions are produced.
    virtual void ReplayLastAudioInstruction() const = 0;
    // Exactly these kinds are produced from now on; Invalid and unknown values are ignored.
    virtual void SetActiveNotifications(const std::vector<ENaviNotification>& notifications) = 0;
    // The kinds the engine produces, in no promised order; Invalid for one no notification stands for.
    virtual std::vector<ENaviNotification> GetActiveNotifications() = 0;

    // Asked about each sound before it is heard; none by default (not owned). Set on the main thread, read on the
    // engine thread too.
    std::atomic<NavigationManagerDelegate*> m_delegate{nullptr};
    // The warnings' settings, owned by the manager.
    std::unique_ptr<WarningsSettings> m_settings;
};
}  // namespace Morva::Navigation
