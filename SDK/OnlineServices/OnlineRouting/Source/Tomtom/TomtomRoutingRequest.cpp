/*
 * Turns a list of route requests into one calculateRoute URL and hands it to the shared route
 * exchange. Calculate sends nothing itself: it passes the URL, the settings, the maps and the
 * callback on to ExchangeRoutes, with TomtomFailure for an exchange that brought no answer and
 * ParseResponse for the answer text. GetUrl reads only the requests and m_setup.
 */
#include "OnlineServices/OnlineRouting/Source/Tomtom/TomtomRouting.h"

#include "OnlineServices/OnlineRouting/Source/Provider/RouteExchange.h"

#include "Library/Source/Codecs/Uri.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

namespace OnlineRouting
{
namespace
{
// Every exchange without an answer is one failure to this provider.
Routing::CComputeStatus::EResult TomtomFailure(ELowHttpResponseStatus)
{
    return Routing::CComputeStatus::csEOnlineRequestFailed;
}
}  // namespace

std::shared_ptr<Library::CHttpRequest>
COnlineRoutingTomtom::Calculate(const Routing::CRoutingSettings& settings,
                                const std::vector<Routing::CComputeRequest>& requests, RoutesCallback callback) const
{
    return ExchangeRoutes(GetUrl(requests), m_setup, settings, m_maps, ReplyReader{TomtomFailure, &ParseResponse},
                          std::move(callback));
}

Root::CString COnlineRoutingTomtom::GetUrl(const std::vector<Routing::CComputeRequest>& requests) const
{
    // The heading is the first request's: no request, no URL.
    if (requests.empty())
    {
        return Root::CString();
    }
    Root::CString locations;
    Routing::ERouteVehicle vehicle = static_cast<Routing::ERouteVehicle>(0);
    for (const Routing::CComputeRequest& request : requests)
    {
        if (!locations.IsEmpty())
        {
            // The separator goes between locations only, so positions A, B and C give "A:B:C".
            locations += ":";
        }
        locations += CoordinateText(request.GetReferencePosition());
        // The URL holds one travelMode for the whole route, so the first part type that is not 0
        // decides and later ones are ignored: types 0, 2, 3 leave 2.
        if (vehicle == 0)
        {
            vehicle = request.GetRoutePartType();
        }
    }
    Root::CString url = m_setup.origin + "/routing/1/calculateRoute/" + locations +
                        "/json?key=" + Library::Uri::EncodeURIComponent(m_setup.key) + "&instructionsType=coded" +
                        (vehicle == Routing::Pedestrian ? "&travelMode=pedestrian" : "&travelMode=car");
    const Library::Heading heading = requests.front().GetAngleOnSnappedRoad();
    if (heading.IsValid())
    {
        Root::CString parameter;
        // The cast cuts a fraction instead of rounding it, so 89.9 is sent as 89.
        parameter.Format("&vehicleHeading=%d", static_cast<int>(heading.Get()));
        url += parameter;
    }
    return url;
}
}  // namespace OnlineRouting
