#pragma once

#include "Navigation/Source/Analyzers/Results/CDirectionInfo.h"
#include "Navigation/Source/Analyzers/Results/CHighwayExitInfo.h"
#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"
#include "Navigation/Source/Analyzers/Results/CNaviSignInfo.h"
#include "Navigation/Source/Analyzers/Results/COnRouteInfo.h"
#include "Navigation/Source/Analyzers/Results/CPoiInfo.h"
#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"
#include "Navigation/Source/Analyzers/Results/CScoutInfo.h"
#include "Navigation/Source/Analyzers/Results/CSpeedLimitInfo.h"
#include "Navigation/Source/Analyzers/Results/CStreetInfo.h"
#include "Navigation/Source/Analyzers/Results/CTrafficInfo.h"
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "PAL/System/Sigslot.h"

#include <memory>
#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Navigation
{
class CWarningInfo;

// Every result of navigation, each on its own signal, emitted on the dispatcher thread.
//
//   navigation.m_waypointPassed.connect(&listener, &CListener::OnWaypoint);
class INavigationSignals
{
public:
    virtual ~INavigationSignals() = default;

    // The voice instruction of the junction ahead, when it changed; one with a sound flag is to be spoken.
    sigslot::signal<const Audio::CInstructionData&> m_instructionReady;
    // A result to be heard: a traffic change worth a warning, a faster route, speeding, a speed camera, a level crossing,
    // a dangerous turn.
    sigslot::signal<std::shared_ptr<CWarningInfo>> m_audioWarningReady;
    // The limit of the road under the vehicle, the next one ahead and the vehicle's speed.
    sigslot::signal<const CSpeedLimitInfo&> m_speedLimitChanged;
    // The lane guidance of the junctions ahead.
    sigslot::signal<const CLanesInfo&> m_lanesChanged;
    sigslot::signal<const CStreetInfo&> m_currentStreetChanged;
    // The next two manoeuvres of the route and the tunnel under the vehicle; the empty record off the route.
    sigslot::signal<const CDirectionInfo&> m_directionChanged;
    // The nearest level crossing ahead; the empty record when none is.
    sigslot::signal<const CRailwayInfo&> m_railwayChanged;
    // The next dangerous turn ahead, or the one the vehicle is in; the empty record when none is.
    sigslot::signal<const CTurnInfo&> m_dangerTurnChanged;
    sigslot::signal<> m_finishReached;
    // The index of the route part whose end waypoint was passed.
    sigslot::signal<const unsigned int> m_waypointPassed;
    sigslot::signal<const Routing::ERouteVehicle> m_vehicleTypeChanged;
    // The places reachable from the route ahead, nearest first; final: the list of a run that ended (or a clearing),
    // not one published while the run goes on.
    sigslot::signal<const std::vector<CPoiInfo>&, bool> m_poisOnRouteChanged;
    // The watched places near the vehicle, each with distance 0.
    sigslot::signal<const std::vector<CPoiInfo>&> m_poisChanged;
    // The signposts ahead that lead along the route, highest priority first.
    sigslot::signal<const std::vector<CNaviSignInfo>&> m_signpostsChanged;
    // The nearest speed camera ahead; the empty record when none is.
    sigslot::signal<const CRadarInfo&> m_radarChanged;
    // The cameras along a route asked for, in the order driven, their distances from its start; none when they
    // could not be read.
    sigslot::signal<const std::vector<CRadarInfo>&, const std::shared_ptr<Routing::IRoute>> m_camerasOnRoute;
    sigslot::signal<const CTrafficInfo&> m_trafficChanged;
    // The motorway exits ahead, in trajectory order.
    sigslot::signal<const std::vector<CHighwayExitInfo>&> m_highwayExitsChanged;
    sigslot::signal<const COnRouteInfo&> m_onRouteInfoChanged;
    sigslot::signal<const CScoutInfo&> m_betterRouteFound;
    // The route being navigated, empty when navigation stopped.
    sigslot::signal<const std::shared_ptr<Routing::IRoute>> m_currentRouteChanged;
};
}  // namespace Navigation
