#pragma once

// A computed route shown on a map view, drawn with the route's own geometry.
//
//   Morva::Map::MapRoute shown;
//   shown.route = route;   // from the route manager's PrimaryRouteComputed
//   view->GetMapModel()->AddObjectImpl(shown);

#include "Core/Map/Objects/MapObject.h"
#include "Core/Values/Color.h"

#include <memory>

namespace Morva::Router
{
class Route;
}  // namespace Morva::Router

namespace Morva::Map
{
class MapRoute : public MapObject
{
public:
    struct Tag
    {
    };

    MapRoute() : MapObject(EMapObjectType::Route) {}
    ~MapRoute() override = default;

    // None, or one whose engine route is gone, is refused by the view.
    std::shared_ptr<Router::Route> route;
    ERouteDisplay display = ERouteDisplay::Primary;
    // Kept with the object; the view draws a route in its skin's colours, traffic included.
    Color color = DefaultMapObjectColor;
    bool trafficVisible = true;
};
}  // namespace Morva::Map
