#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "PAL/System/CLowTime.h"

#include <cmath>

// The legs of a route, as polylines and as statistics. A leg ends before every route part but the first whose
// index is not a pass-through part.
namespace Routing::RouteSerialize
{
namespace
{
bool EndsLeg(size_t part, const PassThroughParts& passThrough)
{
    return part > 0 && !passThrough.contains(part);
}

// Adds the point to both lists; false, adding nothing, for an invalid point.
bool Append(const Library::LONGPOSITION& point, std::vector<Library::LONGPOSITION>& route,
            std::vector<Library::LONGPOSITION>& leg)
{
    if (!point.IsValid())
    {
        return false;
    }
    route.push_back(point);
    leg.push_back(point);
    return true;
}

void Close(LegStatistics& leg, uint32_t start, double durationSoFar)
{
    leg.arrival = CLowTime::TimeToUnixTime(start + static_cast<uint32_t>(std::trunc(durationSoFar)));
}
}  // namespace

bool AppendElementGeometryToRouteAndLegPolylines(const CWPPartElementInterface* element,
                                                 std::vector<Library::LONGPOSITION>& route,
                                                 std::vector<Library::LONGPOSITION>& leg, Library::LONGPOSITION& last)
{
    const std::vector<Library::LONGPOSITION>& points = element->Geometry().Raw();
    if (points.empty())
    {
        return true;
    }
    if (points.front() != last && points.back() == last)
    {
        // Stored against the direction of travel.
        last = points.front();
        for (size_t i = points.size() - 1; i-- > 0;)
        {
            if (!Append(points[i], route, leg))
            {
                return false;
            }
        }
        return true;
    }
    last = points.back();
    for (size_t i = 1; i < points.size(); ++i)
    {
        if (!Append(points[i], route, leg))
        {
            return false;
        }
    }
    return true;
}

RoutePolylines routeToGooglePolyline(const std::shared_ptr<IRoute>& route, const PassThroughParts& passThrough)
{
    RoutePolylines result;
    if (route->PartCount() == 0)
    {
        return result;
    }
    std::vector<Library::LONGPOSITION> routePoints;
    std::vector<Library::LONGPOSITION> legPoints;
    Library::LONGPOSITION last = route->At(0)->GetFromRequest().GetSnappedPosition();
    if (!Append(last, routePoints, legPoints))
    {
        return result;
    }
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        if (EndsLeg(i, passThrough))
        {
            result.legs.push_back(Library::CGooglePolyline::Encode(legPoints));
            legPoints.assign(1, last);
        }
        const CTrackWPPartInterface& part = *route->At(i);
        for (size_t e = 0; e < part.GetPartsCount(); ++e)
        {
            if (!AppendElementGeometryToRouteAndLegPolylines(part.GetPart(e), routePoints, legPoints, last))
            {
                return RoutePolylines{};
            }
        }
    }
    result.legs.push_back(Library::CGooglePolyline::Encode(legPoints));
    result.route = Library::CGooglePolyline::Encode(routePoints);
    result.success = true;
    return result;
}

RouteStatistics getRouteStatistics(const std::shared_ptr<IRoute>& route, const PassThroughParts& passThrough)
{
    RouteStatistics statistics;
    if (route->PartCount() == 0)
    {
        return statistics;
    }
    const uint32_t start = route->At(0)->GetFromRequest().GetStartTime();
    LegStatistics leg;
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        if (EndsLeg(i, passThrough))
        {
            Close(leg, start, statistics.duration);
            statistics.legs.push_back(leg);
            leg = LegStatistics{};
        }
        const CTrackWPPartInterface& part = *route->At(i);
        statistics.duration += part.GetDuration();
        statistics.distance += part.GetLength();
        leg.duration += part.GetDuration();
        leg.distance += part.GetLength();
    }
    Close(leg, start, statistics.duration);
    statistics.legs.push_back(leg);
    Close(statistics, start, statistics.duration);
    return statistics;
}
}  // namespace Routing::RouteSerialize
