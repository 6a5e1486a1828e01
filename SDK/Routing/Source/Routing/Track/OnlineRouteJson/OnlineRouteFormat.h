#pragma once

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <memory>
#include <vector>

namespace Root
{
class JSONObject;
}  // namespace Root

namespace RouteCompute
{
struct RoutingMaps;
}  // namespace RouteCompute

// The online route form: the JSON into which every online routing provider turns its service's reply. Each route
// object becomes a route, each of its legs ("wpparts") a route part and each step of a leg a route element with a
// junction at its end; only the two ends of a leg are placed on the road network. Never throws: a route object
// that cannot be read (a missing array, a leg or a step without points, a country code that is no code) is left
// out with a message.
//
//   Root::JSONObject form;   // {"routes": [{"wpparts": [{"parts": [{"geometry": "_seK_ibE...", ...}]}]}]}
//   for (const auto& route : Routing::RouteSerialize::OnlineRouteFormat::FromJson(settings, form, maps)) ...
namespace Routing::RouteSerialize
{
class OnlineRouteFormat
{
public:
    // The route of "route" when present, else those of "routes", in order; every route takes the settings and
    // their service, and its legs' ends are placed on maps.
    static std::vector<std::shared_ptr<IRoute>> FromJson(const CRoutingSettings& settings, Root::JSONObject& json,
                                                         const RouteCompute::RoutingMaps& maps);
};
}  // namespace Routing::RouteSerialize
