#pragma once

#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Routing
{
class CWPPartElementInterface;
}  // namespace Routing

// The export forms of a computed route: its raw geometry, and a directions-service style summary with encoded
// polylines, distances, durations and arrival times per leg. A leg runs between two waypoints at which the route
// splits; the caller names the route parts whose start waypoint does not split (pass-through waypoints).
//
//   const Root::CString text =
//       Routing::RouteSerialize::RoutingTestApiJSONFormat::ToJsonString(route, /*imperial=*/false, {1});
namespace Routing::RouteSerialize
{
// Indices of the route parts whose start waypoint does not end a leg.
using PassThroughParts = std::unordered_set<size_t>;

// Per route part its start and end point and its points, in 1e-5 degree.
class RawGeometryFormat
{
public:
    static Root::CString ToJsonString(const std::shared_ptr<IRoute>& route);
};

// The route and its legs: polylines, whole metres and seconds, their texts and arrival times (Unix seconds), the
// legs' end waypoints in degrees. A route with an invalid point gives {"status", "error"} instead.
class RoutingTestApiJSONFormat
{
public:
    static Root::CString ToJsonString(const std::shared_ptr<IRoute>& route, bool imperial,
                                      const PassThroughParts& passThrough);
};

struct RoutePolylines
{
    bool success = false;
    Root::CString route;
    std::vector<Root::CString> legs;
};

// The encoded polylines of the route and of each leg, from where the route's first element begins; fails for a
// route without parts, an invalid start or an invalid point.
RoutePolylines routeToGooglePolyline(const std::shared_ptr<IRoute>& route, const PassThroughParts& passThrough);
// Appends the element's points in the direction of travel (reversed when its geometry is inverse) to both lists,
// each point but one equal to last (the point both lists end with), which becomes the last appended; false at an
// invalid point.
bool AppendElementGeometryToRouteAndLegPolylines(const CWPPartElementInterface* element,
                                                 std::vector<Library::LONGPOSITION>& route,
                                                 std::vector<Library::LONGPOSITION>& leg, Library::LONGPOSITION& last);

struct LegStatistics
{
    double duration = 0.0;  // seconds
    double distance = 0.0;  // metres
    uint32_t arrival = 0;   // Unix seconds
};

struct RouteStatistics : LegStatistics
{
    std::vector<LegStatistics> legs;
};

// Durations and lengths of the route and its legs, with arrival times counted from the start time of the first
// request. An empty record for a route without parts.
RouteStatistics getRouteStatistics(const std::shared_ptr<IRoute>& route, const PassThroughParts& passThrough);

// "12.345 km", or "7.670827 mi" when imperial.
Root::CString getTextRepresentation(double metres, bool imperial);
// "1 hour 2 minutes 5 seconds", "59 seconds".
Root::CString getTextRepresentation(double seconds);
}  // namespace Routing::RouteSerialize
