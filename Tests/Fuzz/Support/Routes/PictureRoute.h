#pragma once

#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Root/Source/String/CString.h"

#include <memory>

namespace MorvaFuzz
{
// The map of two roads A-------B-------C ("deu"), built and loaded at the first use with the search module behind
// the road locator of compute requests, so that the route readers make what they read again on a real map; and
// a route over it, A -> B -> C, each part one element with an end junction, the second with debugging records.
//
//   const CPictureRoute& map = CPictureRoute::Get();
//   Routing::RouteSerialize::BasicRouteFormat::FromJsonString(route, text, map.Maps());
class CPictureRoute
{
public:
    static const CPictureRoute& Get();

    CPictureRoute(const CPictureRoute&) = delete;
    CPictureRoute& operator=(const CPictureRoute&) = delete;

    // What routing reads of the map.
    RouteCompute::RoutingMaps Maps() const;
    std::shared_ptr<Routing::IRoute> Route() const;

private:
    CPictureRoute();

    struct SMap;
    std::unique_ptr<SMap> m_pMap;
};
}  // namespace MorvaFuzz
