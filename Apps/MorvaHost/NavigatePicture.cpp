#include "MorvaHost/NavigatePicture.h"

#include "MorvaHost/RouteReport.h"
#include "MorvaHost/RouteStreets.h"
#include "MorvaHost/RouteSvg.h"

#include "Navigation/Source/Interface/INavigationSignals.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <algorithm>
#include <stdexcept>

namespace MorvaHost
{
namespace
{
constexpr const char* kNewRouteColour = "#8e44ad";
constexpr const char* kRecomputeColour = "#e67e22";
constexpr const char* kWaypointColour = "#f1c40f";
constexpr const char* kScoutColour = "#16a085";
}  // namespace

NavigatePicture::NavigatePicture(Navigation::INavigationSignals& navigation)
{
    navigation.m_currentRouteChanged.connect(this, &NavigatePicture::RouteChanged);
    navigation.m_betterRouteFound.connect(this, &NavigatePicture::BetterRoute);
}

void NavigatePicture::RouteChanged(std::shared_ptr<Routing::IRoute> route)
{
    std::lock_guard lock(m_mutex);
    if (route && std::find(m_routes.begin(), m_routes.end(), route) == m_routes.end())
        m_routes.push_back(std::move(route));
}

void NavigatePicture::BetterRoute(const Navigation::CScoutInfo& offer)
{
    std::lock_guard lock(m_mutex);
    if (offer.m_pRoute)
        m_scout = offer;
}

std::string NavigatePicture::Draw(MapReader::ISDKMapReader& reader, const std::vector<Library::LONGPOSITION>& via) const
{
    std::vector<std::shared_ptr<Routing::IRoute>> routes;
    std::optional<Navigation::CScoutInfo> scout;
    {
        std::lock_guard lock(m_mutex);
        routes = m_routes;
        scout = m_scout;
    }
    if (routes.empty())
        throw std::runtime_error("no route was followed to draw");
    const std::vector<Library::LONGPOSITION> first = RoutePoints(routes.front());
    if (first.empty())
        throw std::runtime_error("the route followed has no points to draw");
    PictureOverlay overlay;
    for (size_t i = 1; i < routes.size(); ++i)
    {
        const std::string number = std::to_string(i);
        const std::vector<Library::LONGPOSITION> points = RoutePoints(routes[i]);
        if (points.empty())
            continue;
        overlay.paths.push_back({"new-route-" + number, "new route " + number, kNewRouteColour, points});
        overlay.marks.push_back({"recompute-" + number, "recompute " + number, kRecomputeColour, points.front()});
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
        overlay.marks.push_back({"scout-split", "where it leaves", kScoutColour, scout->m_splitPoint});
        if (scout->m_detourBoundary.IsValid())
            overlay.boxes.push_back({"scout-box", "its detour", kScoutColour, scout->m_detourBoundary});
    }
    std::vector<Library::LONGPOSITION> shown = overlay.Points();
    shown.insert(shown.end(), first.begin(), first.end());
    return DrawRouteSvg(RoadsIn(reader, PictureBox(shown)), first, StreetsAlong(reader, *routes.front()), overlay);
}
}  // namespace MorvaHost
