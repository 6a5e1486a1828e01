/*
 * Puts a computed route into words. PrintRoute prints the summary, the junctions, the polyline and
 * the JSON form in that order, and returns the points decoded from the polyline; RoutePoints gives
 * the same points without printing. JunctionText and NextRoadText word a single junction, and the
 * junction list uses the first of them for its manoeuvres. Road texts come from RoadText in both
 * the list and NextRoadText, so they differ only in the quotes.
 */
#include "MorvaHost/RouteReport.h"

#include "MorvaHost/UnnamedRoad.h"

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

namespace
{
std::string TypeText(Junction::EJunctionType type)
{
    // This relies on the roundabout types lying side by side in the enum, between these two; a
    // type added outside the range would not be taken for a roundabout.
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
    // A type without words of its own appears by its number, so the junction still shows in the
    // list.
    default: return "type " + std::to_string(static_cast<int>(type));
    }
}

// An exit is known by its info and not by its type, and either of the two values marks one.
bool IsRoundaboutExit(const Routing::CJunctionEntry& junction)
{
    return junction.info == Junction::JIRoundaboutexit || junction.info == Junction::JIRoundaboutInExit;
}

// A road by its street name (quoted when asked), else its number, else the kind of unnamed road it is.
std::string RoadText(const Root::CString& name, const Root::CString& number,
                     const MapReader::CRoadFerryAttribute& attributes, bool quoted)
{
    if (!name.IsEmpty())
        return quoted ? std::string("\"") + name.GetBuffer() + "\"" : std::string(name.GetBuffer());
    return number.IsEmpty() ? UnnamedRoad(attributes) : number.GetBuffer();
}

// In the printed list the quotes set a street name apart from a road number or the description of
// an unnamed road, which go without them.
std::string Street(const Root::CString& name, const Root::CString& number,
                   const MapReader::CRoadFerryAttribute& attributes)
{
    return RoadText(name, number, attributes, /*quoted=*/true);
}

// A roundabout is one manoeuvre: its entry names the exit taken (the exit's road is the entry's next road), and the
// exit junction, which guidance announces with the entry, is not listed again.
void PrintJunctions(const Routing::IRoute& route)
{
    // The lines are collected first because the count stands above them, and it is known only once
    // the roundabout exits have been left out.
    std::string lines;
    size_t count = 0;
    // A junction's distance counts from the start of its own part, so the lengths of the parts
    // before it are added: after a part of 1200 m, a junction at 300 m is listed at 1500 m.
    double partStart = 0.0;
    for (size_t p = 0; p < route.PartCount(); ++p)
    {
        const Routing::CTrackWPPartInterface& part = *route.At(p);
        for (size_t j = 0; j < part.GetJunctionsCount(); ++j)
        {
            const Routing::CJunctionEntry& junction = *part.GetJunctionAt(static_cast<int>(j));
            if (IsRoundaboutExit(junction))
                continue;
            // The end has no road to go on to.
            const std::string to = junction.type == Junction::JTEnd
                                       ? std::string()
                                       : " to " + Street(junction.nextRoad, junction.nextRoadNumber, junction.toAttributes);
            char line[512];
            std::snprintf(line, sizeof line, "  %6.0f m  %-18s from %s%s\n", partStart + junction.fromStartDistance,
                          JunctionText(junction).c_str(),
                          Street(junction.fromRoad, junction.fromRoadNumber, junction.fromAttributes).c_str(),
                          to.c_str());
            lines += line;
            ++count;
        }
        partStart += part.GetLength();
    }
    std::printf("junctions: %zu\n%s", count, lines.c_str());
}
}  // namespace

std::string JunctionText(const Routing::CJunctionEntry& junction)
{
    const Junction::EJunctionType type = junction.type;
    // An exit index of 0 is not printed as an exit number; such a junction goes on to TypeText and
    // reads just "roundabout".
    if (type >= Junction::JTRoundabout_SE && type <= Junction::JTRoundabout_S_left && junction.roundaboutExitIndex != 0)
        return "roundabout, exit " + std::to_string(junction.roundaboutExitIndex);
    // Keeping left or right is told by info alone, with the type JTNone, for which TypeText has
    // only a number. These checks must therefore come before it.
    if (type == Junction::JTNone && junction.info == Junction::JIKeepleft)
        return "keep left";
    if (type == Junction::JTNone && junction.info == Junction::JIKeepright)
        return "keep right";
    return TypeText(type);
}

std::string NextRoadText(const Routing::CJunctionEntry& junction)
{
    // The end has no road after it, so its text is empty rather than the description of an unnamed
    // road.
    if (junction.type == Junction::JTEnd)
        return {};
    return RoadText(junction.nextRoad, junction.nextRoadNumber, junction.toAttributes, /*quoted=*/false);
}

std::vector<Library::LONGPOSITION> PrintRoute(const std::shared_ptr<Routing::IRoute>& route)
{
    const double metres = route->Length();
    const double seconds = route->Duration();
    // Tenths of a second: the text gives whole seconds cut, not rounded, and must not seem to disagree.
    std::printf("route: %.0f m (%s), %.1f s (%s), %zu part%s\n", metres,
                Routing::RouteSerialize::getTextRepresentation(metres, /*imperial=*/false).GetBuffer(), seconds,
                Routing::RouteSerialize::getTextRepresentation(seconds).GetBuffer(), route->PartCount(),
                route->PartCount() == 1 ? "" : "s");
    PrintJunctions(*route);
    const Routing::RouteSerialize::RoutePolylines polylines = Routing::RouteSerialize::routeToGooglePolyline(route, {});
    // The summary and the junctions are printed by now. The empty list tells the caller that the
    // route gave no points, and the JSON form is left out.
    if (!polylines.success)
    {
        std::printf("polyline: none, the route has an invalid point\n");
        return {};
    }
    std::printf("polyline: %s\n", polylines.route.GetBuffer());
    std::printf("json: %s\n",
                Routing::RouteSerialize::RoutingTestApiJSONFormat::ToJsonString(route, /*imperial=*/false, {})
                    .GetBuffer());
    // Decoded from the polyline just printed and not gathered from the parts, so the caller works
    // with exactly the points that the printed text holds.
    std::vector<Library::LONGPOSITION> points;
    Library::CGooglePolyline::Decode(polylines.route, points);
    return points;
}

std::vector<Library::LONGPOSITION> RoutePoints(const std::shared_ptr<Routing::IRoute>& route)
{
    const Routing::RouteSerialize::RoutePolylines polylines = Routing::RouteSerialize::routeToGooglePolyline(route, {});
    std::vector<Library::LONGPOSITION> points;
    // A route with an invalid point gives an empty list and no message, so a caller has to check
    // for that itself.
    if (polylines.success)
        Library::CGooglePolyline::Decode(polylines.route, points);
    return points;
}
}  // namespace MorvaHost
