#include "MorvaHost/RouteCommand.h"

#include "MorvaHost/RouteEnds.h"
#include "MorvaHost/RouteReport.h"
#include "MorvaHost/RouteSvg.h"
#include "MorvaHost/RouteWaiter.h"
#include "MorvaHost/SearchSession.h"

#include "Context/Source/ContextRouting/CSearchRoadLocator.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Base/CSingleton.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace MorvaHost
{
namespace
{
constexpr std::chrono::seconds kDeadline{120};

// The engine thread and the routing module over a search session, with the road locator that binds requests to
// roads; all stopped in reverse order at the end.
class RoutingSession
{
public:
    RoutingSession()
    {
        if (!Library::CDispatcher::CreateThread())
            throw std::runtime_error("the engine thread did not start");
        Routing::RoadLocatorService::Provide(
            std::make_shared<Context::CSearchRoadLocator>(*m_search.Module().GetReverseGeocoder()));
        Routing().Initialize(nullptr);
    }
    ~RoutingSession()
    {
        Routing().Deinitialize();
        Routing::RoadLocatorService::Provide(nullptr);
        auto& dispatcher = Root::CSingleton<Library::CDispatcher>::ref();
        dispatcher.RunAsync(Library::CDispatchedHandler::Create("StopHost", [&dispatcher] { dispatcher.Terminate(); }));
        Library::CDispatcher::WaitForTermination();
    }
    RoutingSession(const RoutingSession&) = delete;
    RoutingSession& operator=(const RoutingSession&) = delete;

    SearchSession& Search() { return m_search; }
    static Routing::ISDKRouting& Routing() { return *Routing::ISDKRouting::SharedInstance(); }

private:
    SearchSession m_search;
};

Routing::CComputeRequest RequestAt(const RouteEnd& end, Routing::ERouteVehicle vehicle)
{
    Routing::CComputeRequest request = Routing::CComputeRequest::CreateFromPosition(end.position, vehicle, Routing::Exact);
    if (!request.IsBoundToRoadNetwork())
        throw std::runtime_error("no road near " + end.label);
    return request;
}

Routing::CRoutingSettings SettingsOf(const RouteArguments& arguments)
{
    Routing::CRoutingSettings settings(/*useDefaults=*/true);
    // The host computes on its offline maps: no online service is asked to choose.
    settings.m_eService = Routing::Offline;
    settings.m_eVehicle = arguments.vehicle;
    settings.m_eRouteComputeType = arguments.type;
    settings.m_bComputeAlternatives = false;
    return settings;
}

void PrintEnd(const char* which, const RouteEnd& end)
{
    std::printf("%s: %s at %.5f, %.5f\n", which, end.label.c_str(), end.position.lY / 1e5, end.position.lX / 1e5);
}

void WritePicture(const std::string& file, const std::vector<Library::LONGPOSITION>& points)
{
    const std::vector<PictureRoad> roads = RoadsIn(PictureBox(points));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << DrawRouteSvg(roads, points);
    out.close();
    if (!out)
        throw std::runtime_error("the picture could not be written to " + file);
    std::printf("picture: %s, the route over %zu roads\n", file.c_str(), roads.size());
}
}  // namespace

bool ComputeRoute(const RouteArguments& arguments)
{
    try
    {
        RoutingSession session;
        if (!session.Search().HasMaps())
        {
            std::printf("route: no map is loaded\n");
            return false;
        }
        const Library::LONGPOSITION centre = session.Search().Centre();
        const RouteEnd from = FindRouteEnd(session.Search().Module(), centre, arguments.from);
        PrintEnd("from", from);
        const RouteEnd to = FindRouteEnd(session.Search().Module(), centre, arguments.to);
        PrintEnd("to", to);
        const std::vector<Routing::CComputeRequest> requests{RequestAt(from, arguments.vehicle),
                                                             RequestAt(to, arguments.vehicle)};

        Routing::ISDKRouting& routing = RoutingSession::Routing();
        const std::shared_ptr<Routing::IRouteID> id = routing.NewComputeId(nullptr);
        RouteWaiter waiter(routing, id, [](int percent) { std::printf("computing: %d%%\n", percent); });
        routing.Compute(id, requests, SettingsOf(arguments));
        const RouteWaiter::Outcome outcome = waiter.Wait(kDeadline);
        if (!outcome.ended)
        {
            routing.CancelCompute(id);
            std::printf("route: no route within %lld s\n", static_cast<long long>(kDeadline.count()));
            return false;
        }
        if (!outcome.route)
        {
            std::printf("route: the computation failed with result %d %s\n", static_cast<int>(outcome.result),
                        Routing::CComputeStatus::GetErrorToResText(outcome.result).GetBuffer());
            return false;
        }
        const std::vector<Library::LONGPOSITION> points = PrintRoute(outcome.route);
        if (points.empty())
            return false;
        if (!arguments.svgFile.empty())
            WritePicture(arguments.svgFile, points);
        return true;
    }
    catch (...)
    {
        std::printf("route failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
