/*
 * Carries out the route command from its arguments to the printed result. ComputeRoute opens a
 * session, has the route computed in it, prints the route and, when a file is named, lets
 * WritePicture draw it over the roads around. What goes wrong on the way is thrown and ends in the
 * single catch block, which prints the reason. A route without points is the one case that returns
 * false without a throw.
 */
#include "MorvaHost/RouteCommand.h"

#include "MorvaHost/RouteComputation.h"
#include "MorvaHost/RouteReport.h"
#include "MorvaHost/RouteStreets.h"
#include "MorvaHost/RouteSvg.h"
#include "MorvaHost/RoutingSession.h"

#include "Library/Source/Async/ErrorText.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "PAL/Filesystem/WholeFileWrite.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
void WritePicture(MapReader::ISDKMapReader& reader, const std::string& file,
                  const std::vector<Library::LONGPOSITION>& points, const Routing::IRoute& route)
{
    const std::vector<PictureRoad> roads = RoadsIn(reader, PictureBox(points));
    const std::string svg = DrawRouteSvg(roads, points, StreetsAlong(reader, route));
    if (const std::string failed = PAL::Filesystem::WriteWholeFile(file, svg); !failed.empty())
        throw std::runtime_error("the picture could not be written to " + file + ": " + failed);
    std::printf("picture: %s, the route over %zu roads\n", file.c_str(), roads.size());
}

// With --explain, routing's word on each leg (routed over the overlay, or searched over the whole graph and why),
// a Debug line of the legs' search, printed as an "explain:" line.
constexpr const char* kExplainLegs =
    R"([{"name": "explain", "classpath": "sdk.routing.source.routing.common.computeexecutors.overlaylegsearch", )"
    R"("appenders": [{"class": "CConsoleAppender", "format": "explain: %msg\n", "level": "Debug"}]}])";
}  // namespace

bool ComputeRoute(const RouteArguments& arguments)
{
    try
    {
        RoutingSession session;
        // Set before the computation, because the lines to be printed are logged while the legs
        // are searched.
        if (arguments.explain)
            Root::CSingleton<Root::CLogManager>::ref().LoadConfigFromJson(kExplainLegs);
        const std::shared_ptr<Routing::IRoute> route = ComputeRouteBetween(session, arguments);
        const std::vector<Library::LONGPOSITION> points = PrintRoute(route);
        // When the route has an invalid point, PrintRoute has already said so, and no second
        // message is needed here.
        if (points.empty())
            return false;
        // The picture comes last, so a file that cannot be written does not cost the printed
        // route; the command still returns false.
        if (!arguments.svgFile.empty())
            WritePicture(session.Search().Engine().MapReader(), arguments.svgFile, points, *route);
        return true;
    }
    catch (...)
    {
        std::printf("route failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
