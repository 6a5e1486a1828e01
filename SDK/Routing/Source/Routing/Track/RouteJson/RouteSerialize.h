#pragma once

#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Async/CFuture.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <utility>
#include <vector>

// The JSON forms of a route. A reader never throws: a text it cannot read gives false and leaves its target as
// it was.
//
//   const Root::CString text = Routing::RouteSerialize::BasicRouteFormat::ToJsonString(route);
//   auto copy = Routing::RouteFactory::CreateRoute(Routing::Offline, settings);
//   if (!Routing::RouteSerialize::BasicRouteFormat::FromJsonString(copy, text, maps)) ...
namespace Routing::RouteSerialize
{
// The brief of a route: its routing settings and its compute requests.
class BasicRouteInfo
{
public:
    using Brief = std::pair<std::vector<CComputeRequest>, Library::CFuture<CRoutingSettings>>;

    static Root::CString ToJsonString(const std::shared_ptr<IRoute>& route);
    // True with at least one request; out is replaced only then. The requests' roads are those of maps.
    static bool FromJsonString(Brief& out, const Root::CString& text, const RouteCompute::RoutingMaps& maps);
};

// A whole computed route: per part its elements, junctions, end requests, passed flag, length and duration.
class BasicRouteFormat
{
public:
    static Root::CString ToJsonString(const std::shared_ptr<IRoute>& route);
    // Replaces the route's parts by those of the text; every part must be made again on maps.
    static bool FromJsonString(const std::shared_ptr<IRoute>& route, const Root::CString& text,
                               const RouteCompute::RoutingMaps& maps);
};

// The forward-search debugging records of the parts that have them.
class DebugRouteInfo
{
public:
    static Root::CString ToJsonString(const std::shared_ptr<IRoute>& route);
    // False, changing nothing, unless the text has an entry for every part.
    static bool FromJsonString(const std::shared_ptr<IRoute>& route, const Root::CString& text);
};
}  // namespace Routing::RouteSerialize
