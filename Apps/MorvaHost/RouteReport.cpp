#include "MorvaHost/RouteReport.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include "Library/Source/Codecs/CGooglePolyline.h"

#include <cstdio>
#include <string>

namespace MorvaHost
{
using Junction = Routing::CJunctionBaseData;

std::string TypeText(Junction::EJunctionType type)
{
    if (type >= Junction::JTRoundabout_SE && type <= Junction::JTRoundabout_S_left)
        return "roundabout";
    switch (type)
    {
    case Junction::JTStart: return "start";
    case Junction::JTEnd: return "end";
    case Junction::JTSectionstart: return "waypoint start";
    case Junction::JTSectionend: return "waypoint";
    case Junction::JTStraight: return "straight on";
    case Junction::JTEALeft: return "bear left";
    case Junction::JTLeft: return "left";
    case Junction::JTSharpleft: return "sharp left";
    case Junction::JTUTurnleft: return "U-turn left";
    case Junction::JTEARight: return "bear right";
    case Junction::JTRight: return "right";
    case Junction::JTSharpright: return "sharp right";
    case Junction::JTUTurnright: return "U-turn right";
    case Junction::JTStateboundary: return "border";
    case Junction::JTPubtStop: return "stop";
    case Junction::JTFollowTheRoute: return "follow the road";
    default: return "type " + std::to_string(static_cast<int>(type));
    }
}

namespace
{

std::string Street(const Root::CString& name, const Root::CString& number)
{
    if (!name.IsEmpty())
        return std::string("\"") + name.GetBuffer() + "\"";
    return number.IsEmpty() ? "(unnamed)" : number.GetBuffer();
}

void PrintJunctions(const Routing::IRoute& route)
{
    size_t count = 0;
    for (size_t p = 0; p < route.PartCount(); ++p)
        count += route.At(p)->GetJunctionsCount();
    std::printf("junctions: %zu\n", count);
    double partStart = 0.0;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const Routing::CTrackWPPartInterface& part = *route.At(p);
        for (size_t j = 0; j < part.GetJunctionsCount(); ++j)
        {
            const Routing::CJunctionEntry& junction = *part.GetJunctionAt(static_cast<int>(j));
            std::printf("  %6.0f m  %-16s from %s to %s\n", partStart + junction.fromStartDistance,
                        TypeText(junction.type).c_str(),
                        Street(junction.fromRoad, junction.fromRoadNumber).c_str(),
                        Street(junction.nextRoad, junction.nextRoadNumber).c_str());
        }
        partStart += part.GetLength();
    }
}
}  // namespace

std::vector<Library::LONGPOSITION> PrintRoute(const std::shared_ptr<Routing::IRoute>& route)
{
    const double metres = route->Length();
    const double seconds = route->Duration();
    std::printf("route: %.0f m (%s), %.0f s (%s), %zu part%s\n", metres,
                Routing::RouteSerialize::getTextRepresentation(metres, /*imperial=*/false).GetBuffer(), seconds,
                Routing::RouteSerialize::getTextRepresentation(seconds).GetBuffer(), route->PartCount(),
                route->PartCount() == 1 ? "" : "s");
    PrintJunctions(*route);
    const Routing::RouteSerialize::RoutePolylines polylines = Routing::RouteSerialize::routeToGooglePolyline(route, {});
    if (!polylines.success)
    {
        std::printf("polyline: none, the route has an invalid point\n");
        return {};
    }
    std::printf("polyline: %s\n", polylines.route.GetBuffer());
    std::printf("json: %s\n",
                Routing::RouteSerialize::RoutingTestApiJSONFormat::ToJsonString(route, /*imperial=*/false, {})
                    .GetBuffer());
    std::vector<Library::LONGPOSITION> points;
    Library::CGooglePolyline::Decode(polylines.route, points);
    return points;
}
}  // namespace MorvaHost
