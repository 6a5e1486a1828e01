#pragma once

#include "Map/Source/Map/Groups/World/Pois/PoiSettings.h"

#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/PoiTypes.h"

#include <vector>

namespace Map
{
// The zoom rules of the POI layer: which types show, from which data level they are read and how far around the
// camera each shows. Plain functions of the zoom level and the style; the layer applies them once per frame.
//
//   const auto types = Map::VisiblePoiTypes(settings, zoom);
//   const float radius = Map::PoiVisibleRadius(zoom, globalZoom, settings[type].mZoomLevelMax, r, R);

// The styled, enabled types whose threshold lies strictly below the zoom level, in ascending order of value.
std::vector<MapReader::EPoiType> VisiblePoiTypes(const std::vector<PoiSettings>& settings, float zoomLevel);

// The coarser level 1 up to and at the global zoom level (also for a zoom that is not a number), level 0 beyond.
MapReader::Lod PoiDataLevel(float zoomLevel, float globalZoomLevel);

// The radius (metres) within which a type shows: about the visible radius for a type whose threshold lies just
// below the zoom level, growing with the square of the threshold's distance below it, in units of the distance
// between the zoom level and the global zoom level, up to the maximum visible radius.
float PoiVisibleRadius(float zoomLevel, float globalZoomLevel, float typeZoomLevelMax, float visibleRadius,
                       float maxVisibleRadius);
}  // namespace Map
