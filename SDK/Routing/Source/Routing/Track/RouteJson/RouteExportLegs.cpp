#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "PAL/System/CLowTime.h"

#include <cmath>
#include <optional>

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

// The first point of the route's first element that has points, in the direction of travel.
std::optional<Library::LONGPOSITION> FirstPoint(const IRoute& route)
{
    for (size_t i = 0; i < route.PartCount(); ++i)
    {
        const CTrackWPPartInterface& part = *route.At(i);
        for (size_t e = 0; e < part.GetPartsCount(); ++e)
        {
            const CWPPartElementInterface& element = *part.GetPart(e);
            const std::vector<Library::LONGPOSITION>& points = element.Geometry().Raw();
            if (!points.empty())
            {
                return element.GetInverseGeometry() ? points.back() : points.front();
            }
        }
    }
    return std::nullopt;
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
    // The element knows which way it is driven; its end points alone do not tell where the route comes from
    // elsewhere than one of them (the start moved to the nearest reachable point) or where both equal the last.
    const bool inverse = element->GetInverseGeometry();
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Library::LONGPOSITION& point = inverse ? points[points.size() - 1 - i] : points[i];
        if (point == last)
        {
            continue;
        }
        if (!Append(point, route, leg))
        {
            return false;
        }
        last = point;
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
    if (!last.IsValid())
    {
        return result;
    }
    // The line begins where the route's first road piece does, which may lie away from the request's snapped
    // position when the start was moved to the nearest point the vehicle can leave from.
    if (const std::optional<Library::LONGPOSITION> first = FirstPoint(*route))
    {
        last = *first;
    }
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
