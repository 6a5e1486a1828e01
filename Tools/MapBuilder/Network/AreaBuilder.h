#pragma once

#include "MapBuilder/Extract/Outline.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/LandArea.h"

#include <vector>

// The land-use outlines and water lines of an extract cut into triangles, so that the map's area files can hold
// them. GEOS does the geometry: rings are made valid (one that crosses itself is split where it crosses), the holes
// taken out, the result put on the map's 1e-5 degree grid and cut into a constrained Delaunay triangulation.
namespace MapBuilder
{
// An area that leaves nothing to draw (a ring without area, a line without length) is left out, counted and named
// in skipped. The areas keep the outlines' order, then the water lines'.
std::vector<LandArea> BuildAreas(const std::vector<Outline>& outlines, const std::vector<WaterLine>& lines,
                                 Skipped& skipped);

// The triangles of a simple polygon given without its closing point, on its own points only (a roof's triangles
// index them); none when it is not one.
std::vector<Triangle> Triangulate(const std::vector<GeoPoint>& polygon);
// The triangles of the union of the outer rings less the union of the inner ones, rings given with or without
// their closing points in either winding, each made valid first; none when nothing with area is left.
std::vector<Triangle> TriangulateArea(const std::vector<std::vector<GeoPoint>>& outers,
                                      const std::vector<std::vector<GeoPoint>>& inners);
// The triangles of a line widened to the metres across, with round ends and joins.
std::vector<Triangle> TriangulateLine(const std::vector<GeoPoint>& line, double metres);
// Twice the area of the polygon given without its closing point: positive when it runs counter-clockwise.
int64_t TwiceSignedArea(const std::vector<GeoPoint>& polygon);
}  // namespace MapBuilder
