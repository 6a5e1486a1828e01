#pragma once

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/LegacyItf/LegacyItf.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include <vector>

namespace Routing::RouteSerialize
{
// The inputs of a route computation from a legacy itinerary: a request per waypoint, bound to the road there, and
// the settings each waypoint's part is computed with. What the engine cannot honour is logged and dropped.
//
//   Library::LegacyItf::Itf itf;
//   if (Library::LegacyItf::ReadItf(text, itf)) LegacyItfRouteInfo::FromItf(itf, requests, settings);
class LegacyItfRouteInfo
{
public:
    // n legs give n + 1 requests (all CarBasic; the leg's vehicle is in its settings) and n + 1 settings: the
    // first leg's twice, then one per leg. Always true.
    static bool FromItf(const Library::LegacyItf::Itf& itf, std::vector<CComputeRequest>& requests,
                        std::vector<CRoutingSettings>& settings);
};
}  // namespace Routing::RouteSerialize
