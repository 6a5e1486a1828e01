#pragma once

#include "Map/Source/Map/MapModel/CMapObject.h"

#include <cstdint>
#include <memory>

namespace Routing
{
class IRoute;
}

namespace Map
{
// How the route overlay draws a route: every display but Primary takes the part style of a non-primary route.
enum class ERouteDisplay : int32_t
{
    Primary = 0,
    Alternative = 1,
    Custom = 2,
};

// A route on the map; its geometry is the route's own.
struct CMapRoute : CMapObject
{
    struct Tag
    {
    };

    // Stands only for an unknown id, so its display is the primary one.
    CMapRoute() : CMapObject(EMapObjectType::Route, CMapObject{}) {}
    CMapRoute(const CMapObject& base, const std::shared_ptr<Routing::IRoute>& route, ERouteDisplay display)
        : CMapObject(EMapObjectType::Route, base), m_route(route), m_display(display)
    {
    }

    const std::shared_ptr<Routing::IRoute>& GetRoute() const { return m_route; }
    void SetRoute(const std::shared_ptr<Routing::IRoute>& route) { m_route = route; }
    ERouteDisplay GetRouteType() const { return m_display; }

    // The order in which the overlay draws routes: the z-index (as unsigned) above all, then primary, custom and
    // alternative routes in that order, then the id (as unsigned):
    //   zIndex * 2^32 + d * 2^24 + id, d = 3 primary, 2 custom, 1 alternative, 0 any other value
    // The parts are added, so a large id spills into the display's bits.
    uint64_t GetZKey() const;

    std::shared_ptr<Routing::IRoute> m_route;
    ERouteDisplay m_display = ERouteDisplay::Primary;
};
}  // namespace Map
