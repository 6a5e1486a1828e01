/*
 * Collects what navigation signals during a drive and turns it into one SVG at the end. The first
 * route followed is the picture's base; later routes, the scout's offer, bends, cameras and
 * crossings are laid over it. The signal handlers only store what they get, under m_mutex, and
 * Draw copies that state under the same lock before it works on it. Cameras take a round trip: the
 * first route makes RouteChanged ask for them, and CamerasFound keeps the answer.
 */
#include "MorvaHost/NavigatePicture.h"

#include "MorvaHost/RouteReport.h"
#include "MorvaHost/RouteStreets.h"
#include "MorvaHost/RouteSvg.h"

#include "Navigation/Source/Interface/ISDKNavigation.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
constexpr const char* kNewRouteColour = "#8e44ad";
constexpr const char* kRecomputeColour = "#e67e22";
constexpr const char* kWaypointColour = "#f1c40f";
constexpr const char* kScoutColour = "#16a085";

// "at 43.75755, 7.47115": latitude, longitude in degrees.
std::string At(const Library::LONGPOSITION& position)
{
    char buffer[48];
    // Positions hold hundred-thousandths of a degree, latitude in lY: 4375755 and 747115 print as
    // "at 43.75755, 7.47115".
    std::snprintf(buffer, sizeof buffer, "at %.5f, %.5f", position.lY / 1e5, position.lX / 1e5);
    return buffer;
}

std::string CameraTitle(const Navigation::CRadarInfo& camera)
{
    std::string title = "speed camera";
    // A limit of zero or less is left out of the title instead of being shown as 0 km/h.
    if (camera.m_cameraSpeedLimit > 0.0)
        title += ", " + std::to_string(std::lround(camera.m_cameraSpeedLimit)) + " km/h";
    return title + " " + At(camera.m_position);
}

std::string TurnTitle(const Navigation::CTurnInfo& turn)
{
    std::string title =
        turn.m_eDirection == Navigation::CTurnInfo::Right ? "dangerous right turn" : "dangerous left turn";
    // The speed is turned from metres per second into km/h: 12.5 gives 45.
    if (turn.m_speed.value() > 0.0)
        title += ", " + std::to_string(std::lround(turn.m_speed.value() * 3.6)) + " km/h";
    return title + " " + At(turn.m_position);
}
}  // namespace

// Only what is signalled after this point is seen, so the picture has to exist before the drive's
// route is set.
NavigatePicture::NavigatePicture(Navigation::ISDKNavigation& navigation) : m_navigation(navigation)
{
    navigation.m_currentRouteChanged.connect(this, &NavigatePicture::RouteChanged);
    navigation.m_betterRouteFound.connect(this, &NavigatePicture::BetterRoute);
    navigation.m_camerasOnRoute.connect(this, &NavigatePicture::CamerasFound);
    navigation.m_railwayChanged.connect(this, &NavigatePicture::CrossingAhead);
    navigation.m_dangerTurnChanged.connect(this, &NavigatePicture::TurnAhead);
}

void NavigatePicture::RouteChanged(std::shared_ptr<Routing::IRoute> route)
{
    if (!route)
        return;
    const uint32_t id = route->GetId();
    {
        // Only the first route and the latest one are compared, and the lock is released again
        // before the route's points are gathered.
        std::lock_guard lock(m_mutex);
        // A route announced again is drawn once.
        if ((m_first && m_first->id == id) || (!m_later.empty() && m_later.back().id == id))
            return;
    }
    Followed followed{id, 0, RoutePoints(route)};
    bool first = false;
    {
        std::lock_guard lock(m_mutex);
        // The number counts on when old routes are dropped, so a route keeps its number in the
        // picture whichever others are still there.
        followed.number = m_nFollowed++;
        first = !m_first;
        if (first)
        {
            m_first = std::move(followed);
            m_pFirstRoute = route;
        }
        else
        {
            m_later.push_back(std::move(followed));
            // Only the newest later routes are kept, which bounds the memory of a drive with many
            // recomputes; the first route is held apart and never dropped.
            if (m_later.size() > kLaterRoutesDrawn)
                m_later.pop_front();
        }
    }
    // Asked without the lock, since CamerasFound takes the same non-recursive mutex and would
    // deadlock if it were called from inside the request. m_first is already set, so the answer's
    // route id can be matched.
    if (first)
        m_navigation.GetCamerasOnRoute(std::move(route));
}

void NavigatePicture::CamerasFound(const std::vector<Navigation::CRadarInfo>& cameras,
                                   std::shared_ptr<Routing::IRoute> route)
{
    std::lock_guard lock(m_mutex);
    // An answer for another route is ignored; a repeated one for the first route replaces the
    // list.
    if (m_first && route && route->GetId() == m_first->id)
        m_cameras = cameras;
}

void NavigatePicture::TurnAhead(const Navigation::CTurnInfo& turn)
{
    std::lock_guard lock(m_mutex);
    const auto sameBend = [&turn](const Navigation::CTurnInfo& known) { return known.m_geometry == turn.m_geometry; };
    // A bend needs two points to make a line. One signalled again with the same geometry is
    // skipped, so its title keeps the speed first announced.
    if (turn.m_geometry.size() >= 2 && std::none_of(m_turns.begin(), m_turns.end(), sameBend))
        m_turns.push_back(turn);
}

void NavigatePicture::CrossingAhead(const Navigation::CRailwayInfo& crossing)
{
    std::lock_guard lock(m_mutex);
    if (crossing.m_position.IsValid() &&
        std::find(m_crossings.begin(), m_crossings.end(), crossing.m_position) == m_crossings.end())
        m_crossings.push_back(crossing.m_position);
}

void NavigatePicture::BetterRoute(const Navigation::CScoutInfo& offer)
{
    std::lock_guard lock(m_mutex);
    // The latest offer with a route wins; one without a route leaves the earlier offer standing,
    // so Draw can rely on m_pRoute.
    if (offer.m_pRoute)
        m_scout = offer;
}

std::string NavigatePicture::Draw(MapReader::ISDKMapReader& reader, const std::vector<Library::LONGPOSITION>& via) const
{
    std::optional<Followed> first;
    std::shared_ptr<Routing::IRoute> firstRoute;
    std::deque<Followed> later;
    std::optional<Navigation::CScoutInfo> scout;
    std::vector<Navigation::CRadarInfo> cameras;
    std::vector<Library::LONGPOSITION> crossings;
    std::vector<Navigation::CTurnInfo> turns;
    {
        // Copies are taken so that the map is read and the picture drawn without holding up the
        // signal handlers.
        std::lock_guard lock(m_mutex);
        first = m_first;
        firstRoute = m_pFirstRoute;
        later = m_later;
        scout = m_scout;
        cameras = m_cameras;
        crossings = m_crossings;
        turns = m_turns;
    }
    // m_pFirstRoute is set together with m_first, so past this check firstRoute can be
    // dereferenced below.
    if (!first)
        throw std::runtime_error("no route was followed to draw");
    if (first->points.empty())
        throw std::runtime_error("the route followed has no points to draw");
    PictureOverlay overlay;
    for (const Followed& route : later)
    {
        const std::string number = std::to_string(route.number);
        // A route without points has no front() to mark, so it is passed over; the numbers of the
        // others do not shift.
        if (route.points.empty())
            continue;
        overlay.paths.push_back({"new-route-" + number, "new route " + number, kNewRouteColour, route.points});
        overlay.marks.push_back({"recompute-" + number, "recompute " + number, kRecomputeColour, route.points.front()});
    }
    for (size_t i = 0; i < via.size(); ++i)
    {
        const std::string number = std::to_string(i + 1);
        overlay.marks.push_back({"waypoint-" + number, "waypoint " + number, kWaypointColour, via[i]});
    }
    if (scout)
    {
        const std::vector<Library::LONGPOSITION> points = RoutePoints(scout->m_pRoute);
        if (!points.empty())
            overlay.paths.push_back({"scout-route", "faster route", kScoutColour, points});
        // The split is marked even when the offered route has no points to draw.
        overlay.marks.push_back({"scout-split", "where it leaves", kScoutColour, scout->m_splitPoint});
        if (scout->m_detourBoundary.IsValid())
            overlay.boxes.push_back({"scout-box", "its detour", kScoutColour, scout->m_detourBoundary});
    }
    for (size_t i = 0; i < turns.size(); ++i)
        overlay.bends.push_back({"turn-" + std::to_string(i + 1), TurnTitle(turns[i]), turns[i].m_geometry});
    for (size_t i = 0; i < cameras.size(); ++i)
        overlay.warnings.push_back({PictureOverlay::Warning::Camera, "camera-" + std::to_string(i + 1),
                                    CameraTitle(cameras[i]), cameras[i].m_position});
    for (size_t i = 0; i < crossings.size(); ++i)
        overlay.warnings.push_back({PictureOverlay::Warning::Crossing, "crossing-" + std::to_string(i + 1),
                                    "level crossing " + At(crossings[i]), crossings[i]});
    // Taken only once the overlay is complete, so that the box the roads are read for covers its
    // points as well as the first route.
    std::vector<Library::LONGPOSITION> shown = overlay.Points();
    shown.insert(shown.end(), first->points.begin(), first->points.end());
    return DrawRouteSvg(RoadsIn(reader, PictureBox(shown)), first->points, StreetsAlong(reader, *firstRoute), overlay);
}
}  // namespace MorvaHost
