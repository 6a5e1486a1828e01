/*
 * Leads from two texts to a computed route. ComputeRoutesBetween finds both ends, ties each to a
 * road through RequestAt, starts the computation and blocks until the RouteWaiter has its outcome
 * or the deadline passes. ComputeRouteBetween takes the same path without alternatives and keeps
 * only the primary route. The failures checked here are thrown as std::runtime_error with a text
 * meant for printing.
 */
#include "MorvaHost/RouteComputation.h"

#include "MorvaHost/RouteEnds.h"
#include "MorvaHost/RouteWaiter.h"
#include "MorvaHost/RoutingSession.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
constexpr std::chrono::seconds kDeadline{120};

Routing::CComputeRequest RequestAt(const RouteEnd& end, Routing::ERouteVehicle vehicle)
{
    Routing::CComputeRequest request =
        Routing::CComputeRequest::CreateFromPosition(end.position, vehicle, Routing::Exact);
    // Only Found gives a request back. NoRoad leaves the switch and, like a value without a case,
    // ends at the throw below, while the two other failures say that the lookup itself went wrong
    // and not that the place has no road.
    switch (request.GetRoadLookup())
    {
    case Routing::CComputeRequest::ERoadLookup::Found:
        return request;
    case Routing::CComputeRequest::ERoadLookup::OutOfTime:
        throw std::runtime_error("the road near " + end.label + " was not found in time (the lookup gives up after " +
                                 "1.5 s); the engine may be busy, try again");
    case Routing::CComputeRequest::ERoadLookup::Failed:
        throw std::runtime_error("the road near " + end.label +
                                 " could not be looked up: " + request.GetRoadLookupFailure().GetBuffer());
    case Routing::CComputeRequest::ERoadLookup::NoRoad:
        break;
    }
    throw std::runtime_error("no road near " + end.label);
}

Routing::CRoutingSettings SettingsOf(const RouteArguments& arguments, bool alternatives)
{
    // HostRouteSettings turns alternatives off, so the caller's choice has to be set after it. The
    // kinds to look for are replaced only when alternatives are wanted.
    Routing::CRoutingSettings settings = HostRouteSettings(arguments.vehicle, arguments.type);
    settings.m_bComputeAlternatives = alternatives;
    if (alternatives)
        settings.m_setAlternativeChoices = {Routing::ERouteAlternativeType::Avoid,
                                            Routing::ERouteAlternativeType::Shortest};
    return settings;
}

void PrintEnd(const char* which, const RouteEnd& end)
{
    // Positions count in 1/100000 of a degree, with the latitude in lY: an lY of 4374000 prints as
    // 43.74000. Latitude goes first, the order in which an end can also be typed.
    std::printf("%s: %s at %.5f, %.5f\n", which, end.label.c_str(), end.position.lY / 1e5, end.position.lX / 1e5);
}
}  // namespace

Routing::CRoutingSettings HostRouteSettings(Routing::ERouteVehicle vehicle, Routing::ERouteComputeType type)
{
    Routing::CRoutingSettings settings(/*useDefaults=*/true);
    // The host computes on its offline maps: no online service is asked to choose.
    settings.m_eService = Routing::Offline;
    settings.m_eVehicle = vehicle;
    settings.m_eRouteComputeType = type;
    // Alternatives only where a command asks for them.
    settings.m_bComputeAlternatives = false;
    return settings;
}

std::shared_ptr<Routing::IRoute> ComputeRouteBetween(RoutingSession& session, const RouteArguments& arguments)
{
    return ComputeRoutesBetween(session, arguments, /*alternatives=*/false).primary;
}

ComputedRoutes ComputeRoutesBetween(RoutingSession& session, const RouteArguments& arguments, bool alternatives)
{
    // Checked before the ends are searched, so that missing maps are reported as such and not as a
    // text that was not found.
    if (!session.Search().HasMaps())
        throw std::runtime_error("no map is loaded");
    const Library::LONGPOSITION centre = session.Search().Centre();
    const RouteEnd from = FindRouteEnd(session.Search().Module(), centre, arguments.from);
    // Printed before the second search, so the output still shows what the first text led to if
    // the second one fails.
    PrintEnd("from", from);
    const RouteEnd to = FindRouteEnd(session.Search().Module(), centre, arguments.to);
    PrintEnd("to", to);
    // The start must come first, as the order gives the route its direction. A braced list is
    // evaluated from left to right, so when neither end has a road the error names the start.
    const std::vector<Routing::CComputeRequest> requests{RequestAt(from, arguments.vehicle),
                                                         RequestAt(to, arguments.vehicle)};

    Routing::ISDKRouting& routing = session.Routing();
    const std::shared_ptr<Routing::IRouteID> id = routing.NewComputeId(nullptr);
    // Made before Compute is called, with the id that Compute will use, so that the waiter is in
    // place before the first progress can come. With alternatives it waits for the last of them
    // and not just for the first route.
    RouteWaiter waiter(routing, id, [](int percent) { std::printf("computing: %d%%\n", percent); },
                       alternatives ? RouteWaiter::EEnd::LastAlternative : RouteWaiter::EEnd::FirstRoute);
    routing.Compute(id, requests, SettingsOf(arguments, alternatives));
    const RouteWaiter::Outcome outcome = waiter.Wait(kDeadline);
    if (!outcome.ended)
    {
        // The caller gets an error from here on, so the computation is called off instead of being
        // left to run for nobody.
        routing.CancelCompute(id);
        throw std::runtime_error("no route within " + std::to_string(kDeadline.count()) + " s");
    }
    // Ended without a route means that the computation failed; the words for its result differ
    // between pedestrians and vehicles.
    if (!outcome.route)
        throw std::runtime_error(
            Routing::CComputeStatus::GetErrorWords(outcome.result, arguments.vehicle == Routing::Pedestrian));
    return {outcome.route, outcome.alternatives};
}
}  // namespace MorvaHost
