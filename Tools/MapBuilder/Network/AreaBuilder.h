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
}  // namespace MapBuilder
