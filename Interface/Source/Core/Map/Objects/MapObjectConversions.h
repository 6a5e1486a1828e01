#pragma once

// The application's map objects as the records of the engine's map model and back, with their texts, images,
// routes and enumerations. A public object becomes an engine record each time it is added or updated; records
// become public objects again when a view reports them (objects at a point). Identifiers pass both ways; an
// enumeration number outside its table becomes the table's fallback. Images go through ImageConversions.h, routes
// through the route's engine handle. Numbers the engine would draw out of its range are bounded: a circle's radius
// to 0 ... 10000 km (NaN 0), a text's font size to 0 ... 200 points (NaN 0), a cluster layer's priority to int.
//
//   const Map::CMapMarker engine = Morva::TypeLinkerTempl<Morva::Map::MapMarker, Map::CMapMarker>()(marker);
//   const Morva::Map::MapMarker back = Morva::TypeLinkerTempl<Map::CMapMarker, Morva::Map::MapMarker>()(engine);

#include "Core/Map/Objects/ClusterLayer.h"
#include "Core/Map/Objects/MapCircle.h"
#include "Core/Map/Objects/MapMarker.h"
#include "Core/Map/Objects/MapObject.h"
#include "Core/Map/Objects/MapObjectTypes.h"
#include "Core/Map/Objects/MapPolyline.h"
#include "Core/Map/Objects/MapRoute.h"
#include "Core/Map/Objects/MapSmartLabel.h"
#include "Core/Map/Objects/StyledText.h"
#include "Core/Private/TypeLinker.h"

#include "Map/Source/Map/MapModel/CClusterLayer.h"
#include "Map/Source/Map/MapModel/CMapCircle.h"
#include "Map/Source/Map/MapModel/CMapMarker.h"
#include "Map/Source/Map/MapModel/CMapObject.h"
#include "Map/Source/Map/MapModel/CMapPolyline.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/MapModel/EMapObjectResult.h"
#include "Map/Source/Map/MapModel/MapSmartLabel.h"
#include "Map/Source/Map/MapModel/MapTextStyle.h"

#include <memory>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Morva
{
#define MORVA_MAP_OBJECT_CONVERSION(From, To)                                                                          \
    template <> struct TypeLinkerTempl<From, To>                                                                       \
    {                                                                                                                  \
        To operator()(const From& from) const;                                                                         \
    };

// Marker 1 ↔ 0, route 6 ↔ 1, circle 9 ↔ 2, polyline 5 ↔ 3, smart label 3 ↔ 4; any other number is the engine's
// NoParticularKind (5) one way and Unknown (11) the other.
MORVA_MAP_OBJECT_CONVERSION(Map::EMapObjectType, ::Map::EMapObjectType)
MORVA_MAP_OBJECT_CONVERSION(::Map::EMapObjectType, Map::EMapObjectType)
// 0 and 1 kept; anything else is Custom (2).
MORVA_MAP_OBJECT_CONVERSION(Map::ERouteDisplay, ::Map::ERouteDisplay)
MORVA_MAP_OBJECT_CONVERSION(::Map::ERouteDisplay, Map::ERouteDisplay)
// Success 0 → 0, InvalidObject 1 → Refused 2, NotFound 2 → NotFound 1, any other number → NotFound.
MORVA_MAP_OBJECT_CONVERSION(::Map::EMapObjectResult, Map::EMapObjectResult)

MORVA_MAP_OBJECT_CONVERSION(Map::MapTextStyle, ::Map::CMapTextStyle)
MORVA_MAP_OBJECT_CONVERSION(::Map::CMapTextStyle, Map::MapTextStyle)
MORVA_MAP_OBJECT_CONVERSION(Map::StyledText, ::Map::StyledText)
MORVA_MAP_OBJECT_CONVERSION(::Map::StyledText, Map::StyledText)

// The engine route of a public route; none without one.
MORVA_MAP_OBJECT_CONVERSION(std::shared_ptr<Router::Route>, std::shared_ptr<Routing::IRoute>)
// A new public route around the engine route; none for none. On the engine thread, or holding its only reference.
MORVA_MAP_OBJECT_CONVERSION(std::shared_ptr<Routing::IRoute>, std::shared_ptr<Router::Route>)

// The common part: the record's kind is NoParticularKind until a kind's conversion makes it that kind's.
MORVA_MAP_OBJECT_CONVERSION(Map::MapObject, ::Map::CMapObject)
MORVA_MAP_OBJECT_CONVERSION(::Map::CMapObject, Map::MapObject)

MORVA_MAP_OBJECT_CONVERSION(Map::MapMarker, ::Map::CMapMarker)
MORVA_MAP_OBJECT_CONVERSION(::Map::CMapMarker, Map::MapMarker)
// The route's colour and traffic flag stay public: the engine draws routes in its skin's colours. Back, they are
// the defaults.
MORVA_MAP_OBJECT_CONVERSION(Map::MapRoute, ::Map::CMapRoute)
MORVA_MAP_OBJECT_CONVERSION(::Map::CMapRoute, Map::MapRoute)
MORVA_MAP_OBJECT_CONVERSION(Map::MapCircle, ::Map::CMapCircle)
MORVA_MAP_OBJECT_CONVERSION(::Map::CMapCircle, Map::MapCircle)
// A polyline with a vertex that is no valid coordinate has no points, which the engine refuses. The dash lengths
// go to the engine only for a dashed line, and come back only from one.
MORVA_MAP_OBJECT_CONVERSION(Map::MapPolyline, ::Map::CMapPolyline)
MORVA_MAP_OBJECT_CONVERSION(::Map::CMapPolyline, Map::MapPolyline)
// The style image becomes the bubble's nine-patch image.
MORVA_MAP_OBJECT_CONVERSION(Map::MapSmartLabel, ::Map::MapSmartLabel)
MORVA_MAP_OBJECT_CONVERSION(::Map::MapSmartLabel, Map::MapSmartLabel)
// The engine record of a layer has no position and is always shown.
MORVA_MAP_OBJECT_CONVERSION(Map::ClusterLayer, ::Map::CClusterLayer)
MORVA_MAP_OBJECT_CONVERSION(::Map::CClusterLayer, Map::ClusterLayer)

#undef MORVA_MAP_OBJECT_CONVERSION
}  // namespace Morva
