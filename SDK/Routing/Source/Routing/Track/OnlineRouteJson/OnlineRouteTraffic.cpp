/*
 * Adds a traffic stretch to the route for each usable section of "traffic". ParseTraffic walks the
 * route by distance to the two ends of a section, StretchPoints collects the geometry between
 * them, and the points give the stretch its position and boundary. The walk runs along the route
 * itself, so its parts must be in place first.
 */
#include "Routing/Source/Routing/Track/OnlineRouteJson/Internal/OnlineRouteSections.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Routing::RouteSerialize::OnlineRoute
{
namespace
{
// The route's points from the stretch's start to its end: both ends and every route point between them.
std::vector<Library::LONGPOSITION> StretchPoints(CRouteTrace& start, CRouteTrace& end)
{
    std::vector<Library::LONGPOSITION> points{start.GetPosition(false).l()};
    CRouteTrace walker(&start);
    // Next() moves off the start before the first comparison, and the strict test leaves the end
    // to the line after the loop, so neither is added twice by the walk. Even a stretch of no
    // length yields two points.
    while (walker.Next() && walker < end)
    {
        points.push_back(walker.GetPosition(false).l());
    }
    points.push_back(end.GetPosition(false).l());
    return points;
}

void LogStretch(const std::vector<Library::LONGPOSITION>& points)
{
    Root::CString line("js:handlers.trafficAdded([");
    for (size_t i = 0; i < points.size(); ++i)
    {
        Root::CString point;
        // Points after the first bring their own leading comma: (1, 2) and (3, 4) give "1, 2, 3,
        // 4".
        point.Format(i == 0 ? "%d, %d" : ", %d, %d", points[i].lX, points[i].lY);
        line += point;
    }
    line += "]);\n";
    MORVA_LOG(Trace) << line;
}
}  // namespace

void ParseTraffic(Root::JSONObject& routeObject, const std::shared_ptr<IRoute>& route)
{
    const Root::JSONObject* traffic = Member(routeObject, "traffic");
    if (!traffic)
    {
        return;
    }
    for (const auto& entry : traffic->GetArray())
    {
        Root::JSONObject& section = *entry;
        const double offset = section["offset"].GetValueAsDouble();
        const double length = section["length"].GetValueAsDouble();
        // Not a distance along the route: no stretch to walk to.
        if (!std::isfinite(offset) || !std::isfinite(length))
        {
            MORVA_LOG(Warn) << "Online route: a traffic section without a finite offset and length";
            continue;
        }
        CRouteTrace start(route, 0, 0);
        start.ResetToStart();
        start.MoveByDist(offset, false);
        // Continues from the moved start: offset 500 and length 200 put the end 700 along the
        // route.
        CRouteTrace end(&start);
        end.MoveByDist(length, false);
        const std::vector<Library::LONGPOSITION> points = StretchPoints(start, end);
        LogStretch(points);

        Library::LONGRECT boundary(1, -1, -1, 1);
        // Takes in the points between the ends too, as a bend can reach outside the box of the
        // ends alone.
        for (const Library::LONGPOSITION& point : points)
        {
            boundary.Grow(point.lX, point.lY);
        }
        CTrafficRouteData data;
        data.m_dLength = length;
        // A negative delay counts as none: -30 becomes 0.
        data.m_dDelay = std::max(0.0, static_cast<double>(section["delay"].GetValueAsInt()));
        data.m_dOffset = offset;
        data.m_position = points.front();
        data.m_eJamFactor = section["jam_factor"].GetValueAsInt();
        data.m_boundary = boundary;
        route->GetRawTrafficFlags().Add(data);
    }
}
}  // namespace Routing::RouteSerialize::OnlineRoute
