#pragma once

#include "MapBuilder/Extract/Outline.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/LandArea.h"

#include <vector>

// The land-use outlines of an extract cut into triangles (ear clipping), so that the map's area files can hold them.
namespace MapBuilder
{
// An outline that is no simple polygon (it crosses itself, or has no area) or that has more points than the
// cutting takes is left out, counted and named in skipped.
std::vector<LandArea> BuildAreas(const std::vector<Outline>& outlines, Skipped& skipped);

// The triangles of a simple polygon given without its closing point, or none when it is not one.
std::vector<Triangle> Triangulate(std::vector<GeoPoint> polygon);
// The triangles of a simple polygon less the simple polygons inside it (holes that neither touch it nor each
// other), all given without their closing points in either winding; none when one is no simple polygon or they
// have more points together than the cutting takes.
std::vector<Triangle> TriangulateWithHoles(std::vector<GeoPoint> outer, std::vector<std::vector<GeoPoint>> holes);
// Twice the area of the polygon given without its closing point: positive when it runs counter-clockwise.
int64_t TwiceSignedArea(const std::vector<GeoPoint>& polygon);
// Whether the points, without their closing one, make a simple polygon the cutting takes.
bool IsSimplePolygon(const std::vector<GeoPoint>& polygon);
}  // namespace MapBuilder
