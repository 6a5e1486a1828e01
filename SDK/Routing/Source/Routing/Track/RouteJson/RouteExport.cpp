/*
 * Writes a computed route as JSON text in two shapes, one close to the stored geometry and one
 * split into legs. The second gets its polylines and statistics from two helpers that split the
 * route by the same pass-through set, then walks the parts once more to add each leg's end
 * positions. One leg counter indexes both results, so all three walks must agree on where a leg
 * ends.
 */
#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Root/Source/Json/JSONObject.h"

namespace Routing::RouteSerialize
{
namespace
{
Root::JSONObject Point(const Library::LONGPOSITION& point)
{
    Root::JSONObject json;
    json["lX"] = static_cast<int>(point.lX);
    json["lY"] = static_cast<int>(point.lY);
    return json;
}

Root::JSONObject Degrees(const Library::LONGPOSITION& point)
{
    Root::JSONObject json;
    // Positions count in 1e-5 degree, so an lY of 4812345 gives 48.12345.
    json["latitude"] = point.lY / 100000.0;
    json["longitude"] = point.lX / 100000.0;
    return json;
}

// "duration" and "distance" of the route or a leg; the route's carry their texts too.
void WriteSummary(Root::JSONObject& json, const LegStatistics& statistics)
{
    json["eta"] = static_cast<unsigned int>(statistics.arrival);
    // The casts drop the fraction, so 59.9 seconds gives 59.
    json["duration"]["value"] = static_cast<int>(statistics.duration);
    json["distance"]["value"] = static_cast<int>(statistics.distance);
}
}  // namespace

Root::CString RawGeometryFormat::ToJsonString(const std::shared_ptr<IRoute>& route)
{
    Root::JSONObject json;
    for (const GeometryPartiton& part : route->GetPartitionedGeometry())
    {
        Root::JSONObject entry;
        entry["startPoint"] = Point(part.startPoint);
        entry["endPoint"] = Point(part.endPoint);
        for (const Library::LONGPOSITION& point : part.points)
        {
            entry["geometryArray"].AddToArray(Point(point));
        }
        json["routeParts"].AddToArray(entry);
    }
    return json.ToCString();
}

Root::CString RoutingTestApiJSONFormat::ToJsonString(const std::shared_ptr<IRoute>& route, bool imperial,
                                                     const PassThroughParts& passThrough)
{
    Root::JSONObject json;
    const RoutePolylines polylines = routeToGooglePolyline(route, passThrough);
    // This check must stay ahead of route->At(0) below: a route without parts also fails here, and
    // is reported with the same error text.
    if (!polylines.success)
    {
        json["status"] = "SERIALIZATION FAULT";
        json["error"] = "Route serializatiou fault due to an invalid LONGPOSITION in m_arrRoadElementsParts.";
        return json.ToCString();
    }
    const RouteStatistics statistics = getRouteStatistics(route, passThrough);
    json["route"] = polylines.route.GetBuffer();
    WriteSummary(json, statistics);
    json["duration"]["text"] = getTextRepresentation(statistics.duration).GetBuffer();
    // The text is made from the full value, so 12345.6 metres reads "12.3456 km" beside a value of
    // 12345.
    json["distance"]["text"] = getTextRepresentation(statistics.distance, imperial).GetBuffer();

    size_t leg = 0;
    Library::LONGPOSITION legStart = route->At(0)->GetFromRequest().GetReferencePosition();
    for (size_t i = 0; i < route->PartCount(); ++i)
    {
        // A part closes its leg unless the next part is pass-through; the last part closes one
        // regardless. With three parts and {1}, part 0 is skipped, part 1 closes leg 0 and part 2
        // closes leg 1.
        if (i + 1 < route->PartCount() && passThrough.contains(i + 1))
        {
            continue;  // the leg goes on through the next waypoint
        }
        const Library::LONGPOSITION legEnd = route->At(i)->GetToRequest().GetReferencePosition();
        Root::JSONObject entry;
        entry["route"] = polylines.legs[leg].GetBuffer();
        WriteSummary(entry, statistics.legs[leg]);
        entry["start_location"] = Degrees(legStart);
        entry["end_location"] = Degrees(legEnd);
        json["legs"].AddToArray(entry);
        legStart = legEnd;
        ++leg;
    }
    return json.ToCString();
}
}  // namespace Routing::RouteSerialize
