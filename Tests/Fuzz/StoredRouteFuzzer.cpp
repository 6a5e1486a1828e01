// Feeds arbitrary text to what the public interface makes of a stored route, on the loaded map of two roads
// (Support/PictureRoute.h): the waypoints of a brief form's requests, and of a full form the public route with its
// maneuvers and road elements, whose numbers must be whole and whose full form reads back to the same text into a
// route of the form's service and vehicle, as the route manager reads it.
#include "Fuzz/Support/Routes/PictureRoute.h"

#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Routing/Manager/FullFormRoute.h"
#include "Core/Routing/RouteImpl.h"
#include "Core/Routing/RouteSerializator.h"

#include "Library/Source/Async/CFuture.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteSerialize.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
using Routing::RouteSerialize::BasicRouteFormat;
using Routing::RouteSerialize::BasicRouteInfo;

void Waypoints(const MorvaFuzz::CPictureRoute& map, const Root::CString& text)
{
    BasicRouteInfo::Brief brief;
    if (!BasicRouteInfo::FromJsonString(brief, text, map.Maps()))
        return;
    for (const Routing::CComputeRequest& request : brief.first)
        if (!Morva::Router::PublicWaypoint(request, Morva::Router::EWaypointType::Via,
                                          Morva::Router::EWaypointStatus::Ahead))
            std::abort();
}

void FullForm(const MorvaFuzz::CPictureRoute& map, const Root::CString& text)
{
    const std::shared_ptr<Routing::IRoute> route = Morva::Router::EmptyRouteForFullForm(text.GetBuffer());
    if (!route || !BasicRouteFormat::FromJsonString(route, text, map.Maps()) || !route->Valid())
        return;
    const Morva::Router::RoutePtr made = Morva::Router::PublicRoute(route);
    if (!made || made->waypoints.size() != route->PartCount() + 1)
        std::abort();
    for (size_t part = 0; part < route->PartCount(); ++part)
        for (size_t element = 0; element < route->At(part)->GetPartsCount(); ++element)
            if (!Morva::Router::RouteImpl::MakeRoadElement(route->At(part)->GetPart(element)))
                std::abort();
    const std::string written = Morva::Router::RouteFullSerializator().Serialize(made);
    const std::shared_ptr<Routing::IRoute> again = Morva::Router::EmptyRouteForFullForm(written);
    if (!again || !BasicRouteFormat::FromJsonString(again, Root::CString(written.c_str()), map.Maps()) ||
        Morva::Router::RouteFullSerializator().Serialize(Morva::Router::PublicRoute(again)) != written)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MorvaFuzz::CPictureRoute& map = MorvaFuzz::CPictureRoute::Get();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const Root::CString text(input.c_str());
    Waypoints(map, text);
    FullForm(map, text);
    return 0;
}
