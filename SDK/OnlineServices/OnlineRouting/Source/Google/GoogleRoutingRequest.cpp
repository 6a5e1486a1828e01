/*
 * Builds the Google Directions query and starts the exchange. Calculate passes the URL to
 * ExchangeRoutes together with two plain functions, one for failures and ParseResponse for the
 * answer text. These need no provider object, which matters because the caller may drop the
 * provider as soon as Calculate returns.
 */
#include "OnlineServices/OnlineRouting/Source/Google/GoogleRouting.h"

#include "OnlineServices/OnlineRouting/Source/Provider/RouteExchange.h"

#include "Library/Source/Codecs/Uri.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

namespace OnlineRouting
{
namespace
{
// Every exchange without an answer is one failure to this provider.
Routing::CComputeStatus::EResult GoogleFailure(ELowHttpResponseStatus)
{
    return Routing::CComputeStatus::csEOnlineRequestFailed;
}

// The travel mode of a vehicle; empty for those the service has none for.
const char* TravelMode(Routing::ERouteVehicle vehicle)
{
    switch (vehicle)
    {
    case Routing::CarBasic:
        return "driving";
    case Routing::PublicBus:
        return "transit";
    case Routing::Pedestrian:
        return "walking";
    default:
        return "";
    }
}
}  // namespace

std::shared_ptr<Library::CHttpRequest>
COnlineRoutingGoogle::Calculate(const Routing::CRoutingSettings& settings,
                                const std::vector<Routing::CComputeRequest>& requests, RoutesCallback callback) const
{
    // With fewer than two requests the URL is empty, and it is passed on as it is.
    return ExchangeRoutes(GetUrl(requests), m_setup, settings, m_maps, ReplyReader{GoogleFailure, &ParseResponse},
                          std::move(callback));
}

Root::CString COnlineRoutingGoogle::GetUrl(const std::vector<Routing::CComputeRequest>& requests) const
{
    if (requests.size() < 2)
    {
        return Root::CString();
    }
    Root::CString waypoints;
    // The first and last requests are origin and destination, so only those between them are
    // listed. Four requests give the second and third joined by one bar; two give an empty text
    // and no waypoints parameter.
    for (size_t i = 1; i + 1 < requests.size(); ++i)
    {
        waypoints += Root::CString(i > 1 ? "|" : "") + FormatCoord(requests[i].GetReferencePosition());
    }
    Root::CString url =
        m_setup.origin + "/maps/api/directions/json?origin=" +
        Library::Uri::EncodeURIComponent(FormatCoord(requests.front().GetReferencePosition())) +
        "&destination=" + Library::Uri::EncodeURIComponent(FormatCoord(requests.back().GetReferencePosition())) +
        "&key=" + Library::Uri::EncodeURIComponent(m_setup.key);
    if (!waypoints.IsEmpty())
    {
        url += Root::CString("&waypoints=") + Library::Uri::EncodeURIComponent(waypoints);
    }
    // The first request's vehicle decides for the whole route. A vehicle without a mode leaves the
    // parameter out, so the service applies its own default.
    const Root::CString mode = TravelMode(requests.front().GetRoutePartType());
    if (!mode.IsEmpty())
    {
        url += Root::CString("&mode=") + Library::Uri::EncodeURIComponent(mode);
    }
    return url;
}

Root::CString COnlineRoutingGoogle::FormatCoord(const Library::LONGPOSITION& position)
{
    return CoordinateText(position);
}
}  // namespace OnlineRouting
