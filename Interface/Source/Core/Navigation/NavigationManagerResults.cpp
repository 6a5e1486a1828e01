// The engine's results as the manager hands them to the main thread: converted on the engine thread, emitted there.
#include "Core/Navigation/GuidanceConversions.h"
#include "Core/Navigation/Internal/WholeUnits.h"
#include "Core/Navigation/LaneConversions.h"
#include "Core/Navigation/NavigationManagerImpl.h"
#include "Core/Navigation/PlaceConversions.h"
#include "Core/Navigation/WarningConversions.h"
#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Routing/SettingsConversions.h"

#include "Root/Source/Log/Log.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Morva::Navigation
{
// The public route is made in the capture, so still on the engine thread, as in GetCurrentRoute.
// The lambda on the main thread only passes it on.
void NavigationManagerImpl::RouteUpdatedCallBack(std::shared_ptr<Routing::IRoute> route)
{
    Post([route = Router::PublicRoute(route)](NavigationManagerImpl& self)
         { self.OnRouteUpdated(route); });
}

// The engine counts route parts; the public count starts at the route's start, so the first via point is 1.
void NavigationManagerImpl::WaypointPassedCallback(unsigned int part)
{
    // Part 0 completed is reported as waypoint 1, part 1 as waypoint 2. The destination also has
    // its own signal, see FinishReachedCallback.
    Post([waypoint = part + 1](NavigationManagerImpl& self) { self.OnWaypointPassed(waypoint); });
}

void NavigationManagerImpl::FinishReachedCallback()
{
    Post([](NavigationManagerImpl& self) { self.OnFinishReached(); });
}

void NavigationManagerImpl::VehicleTypeCallback(Routing::ERouteVehicle vehicle)
{
    // An unknown vehicle is logged but still delivered, as Unknown, so listeners do not go on
    // showing the previous mode. Lanes are handled the other way round.
    const std::optional<Router::ETransportMode> mode = Router::TransportModeOfVehicle(vehicle);
    if (!mode)
        MORVA_LOG(Error) << "Routing interface: Asking for unknown transport mode.";
    Post([mode = mode.value_or(Router::ETransportMode::Unknown)](NavigationManagerImpl& self)
         { self.OnTransportModeChanged(mode); });
}

void NavigationManagerImpl::OnRouteInfoCallback(const ::Navigation::COnRouteInfo& info)
{
    // Distance and time go through the same WholeUnits as the manager's getters, so a pushed value
    // and a queried one are rounded alike. The progress is passed on unchanged.
    OnRouteInfo converted;
    converted.distanceToEnd = WholeUnits(info.m_distanceToEnd.value());
    converted.timeToEnd = WholeUnits(info.m_timeToEnd.value());
    converted.routeProgress = info.m_fRouteProgress;
    Post([converted](NavigationManagerImpl& self) { self.OnRouteInfoChanged(converted); });
}

void NavigationManagerImpl::DirectionCallback(const ::Navigation::CDirectionInfo& info)
{
    // Converted before Post is called: the queued lambda owns its result and never refers to the
    // engine's info, which is only lent for this call.
    Post([direction = MakeDirectionInfo(info)](NavigationManagerImpl& self) { self.OnDirectionChanged(direction); });
}

void NavigationManagerImpl::NaviSignCallback(const std::vector<::Navigation::CNaviSignInfo>& signs)
{
    // The engine's order is kept. An empty list is posted too, which is how listeners learn that
    // no signs are left.
    std::vector<NaviSignInfo> converted;
    converted.reserve(signs.size());
    for (const ::Navigation::CNaviSignInfo& sign : signs)
        converted.push_back(MakeNaviSignInfo(sign));
    Post([converted = std::move(converted)](NavigationManagerImpl& self) { self.OnSignpostsChanged(converted); });
}

void NavigationManagerImpl::HighwayExitCallback(const std::vector<::Navigation::CHighwayExitInfo>& exits)
{
    // Each call carries the whole list, so it replaces the exits delivered before instead of
    // adding to them.
    std::vector<HighwayExitInfo> converted;
    converted.reserve(exits.size());
    for (const ::Navigation::CHighwayExitInfo& exit : exits)
        converted.push_back(MakeHighwayExitInfo(exit));
    Post([converted = std::move(converted)](NavigationManagerImpl& self) { self.OnHighwayExitsChanged(converted); });
}

// The trip log hears the street's country from the engine itself.
void NavigationManagerImpl::CurrentStreetCallback(const ::Navigation::CStreetInfo& street)
{
    Post([converted = MakeStreet(street)](NavigationManagerImpl& self) { self.OnCurrentStreetChanged(converted); });
}

void NavigationManagerImpl::SpeedLimitCallback(const ::Navigation::CSpeedLimitInfo& limit)
{
    // Delivers the record only. The sound of a warning takes its own way through
    // AudioWarningReady, so a delegate that silences it does not hold this signal back.
    Post([converted = MakeSpeedLimit(limit)](NavigationManagerImpl& self) { self.OnSpeedLimitChanged(converted); });
}

void NavigationManagerImpl::RailwayCallback(const ::Navigation::CRailwayInfo& railway)
{
    Post([converted = MakeRailway(railway)](NavigationManagerImpl& self)
         { self.OnRailwayCrossingChanged(converted); });
}

void NavigationManagerImpl::TurnCallback(const ::Navigation::CTurnInfo& turn)
{
    Post([converted = MakeTurn(turn)](NavigationManagerImpl& self) { self.OnSharpCurveChanged(converted); });
}

void NavigationManagerImpl::BetterRouteFoundCallBack(const ::Navigation::CScoutInfo& scout)
{
    // Only reports the route found. The current route stays until the application starts
    // navigation with another one.
    Post([converted = MakeAlternativeRouteInfo(scout)](NavigationManagerImpl& self)
         { self.OnBetterRouteFound(converted); });
}

void NavigationManagerImpl::RadarCallback(const ::Navigation::CRadarInfo& radar)
{
    Post([converted = MakeRadar(radar)](NavigationManagerImpl& self) { self.OnRadarChanged(converted); });
}

// The route travels with its cameras, so a listener that asked for several routes can tell the
// answers apart.
void NavigationManagerImpl::RadarsOnRouteCallBack(const std::vector<::Navigation::CRadarInfo>& radars,
                                                  std::shared_ptr<Routing::IRoute> route)
{
    std::vector<RadarInfo> converted;
    converted.reserve(radars.size());
    for (const ::Navigation::CRadarInfo& radar : radars)
        converted.push_back(MakeRadar(radar));
    Post([converted = std::move(converted), route = Router::PublicRoute(route)](NavigationManagerImpl& self)
         { self.OnRadarsOnRoute(converted, route); });
}

void NavigationManagerImpl::LanesCallback(const ::Navigation::CLanesInfo& lanes)
{
    // The conversion runs while the lambda is being built, before Post is entered. If it throws,
    // nothing has been queued. Only std::logic_error and what derives from it is caught here;
    // other exceptions pass to the caller.
    try
    {
        Post([converted = MakeLaneAssistInfo(lanes)](NavigationManagerImpl& self)
             { self.OnLaneAssistChanged(converted); });
    }
    catch (const std::logic_error& error)
    {
        MORVA_LOG(Error) << "Lane guidance not delivered: " << error.what();
    }
}

// Each list is the reference of the next one's identifiers, an empty one too.
void NavigationManagerImpl::PoiOnRouteCallback(const std::vector<::Navigation::CPoiInfo>& pois, bool)
{
    // The flag that comes with the list is ignored, so interim and final lists are treated alike.
    std::vector<PoiOnRouteInfo> converted;
    converted.reserve(pois.size());
    for (const ::Navigation::CPoiInfo& poi : pois)
        converted.push_back(TypeLinkerTempl<::Navigation::CPoiInfo, PoiOnRouteInfo>()(poi));
    // The previous list must still be in m_poisOnRoute here, as it is what the new places are
    // matched with. After a list, an empty one and the first list again, there is nothing left to
    // match.
    AssignPorUuid(m_poisOnRoute, converted);
    // A copy, because the list itself is moved into the lambda next. The member needs no lock,
    // being used on the engine thread only.
    m_poisOnRoute = converted;
    Post([converted = std::move(converted)](NavigationManagerImpl& self) { self.OnPoisOnRouteChanged(converted); });
}

// No earlier list is kept for these places and no identifiers are carried over, so each delivery
// stands alone.
void NavigationManagerImpl::PoisCallback(const std::vector<::Navigation::CPoiInfo>& pois)
{
    std::vector<Places::PoiQuickInfo> converted;
    converted.reserve(pois.size());
    for (const ::Navigation::CPoiInfo& poi : pois)
        converted.push_back(TypeLinkerTempl<::Navigation::CPoiInfo, Places::PoiQuickInfo>()(poi));
    Post([converted = std::move(converted)](NavigationManagerImpl& self) { self.OnPoisChanged(converted); });
}
}  // namespace Morva::Navigation
