#pragma once

#include "Map/Source/Map/MapModel/CClusterLayer.h"
#include "Map/Source/Map/MapModel/CMapCircle.h"
#include "Map/Source/Map/MapModel/CMapMarker.h"
#include "Map/Source/Map/MapModel/CMapPolyline.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/MapModel/MapSmartLabel.h"

namespace Map
{
// Whether the model takes a record, on addition and replacement alike: markers and circles need a position (one
// valid coordinate is enough), routes a route, polylines two points, smart labels a text; cluster layers always.
bool IsValidMapObject(const CMapMarker& marker);
bool IsValidMapObject(const CMapRoute& route);
bool IsValidMapObject(const CMapCircle& circle);
bool IsValidMapObject(const CMapPolyline& polyline);
bool IsValidMapObject(const CClusterLayer& layer);
bool IsValidMapObject(const MapSmartLabel& label);
}  // namespace Map
