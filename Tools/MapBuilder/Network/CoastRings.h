#pragma once

#include "MapBuilder/Extract/Coastline.h"

#include <cstddef>
#include <vector>

// The sea of an extract as rings, from its coastline: OSM draws a coastline with the land on its left and the sea on
// its right. The pieces are joined end to end and cut to the extract's box (a way the extract kept whole runs on
// past it, and a ring that leaves the box is cut open there); a line that runs out of the extract is closed along the box
// the way that keeps the sea on its right (clockwise), which may take in other lines on the way; a closed line is a
// sea when it runs clockwise and an island when it runs counter-clockwise. Without open lines nor closed seas, an
// extract with islands lies in the sea: its whole box is sea.
namespace MapBuilder
{
using PolygonRing = std::vector<GeoPoint>;  // without its closing point

struct Sea
{
    PolygonRing outline;
    std::vector<PolygonRing> islands;  // inside the outline
};

struct CoastRings
{
    std::vector<Sea> seas;
    size_t strayLines = 0;    // open lines that end away from the box's edges: a coastline with a gap
    size_t strayIslands = 0;  // islands in no sea
};

// How far from the box's edge an open line may end: a cut extract keeps the last node inside.
inline constexpr int32_t kCoastReach = 2000;  // 1e-5 degree, about 2 km

CoastRings JoinCoastline(const std::vector<CoastPiece>& pieces, const ExtractBounds& bounds);
}  // namespace MapBuilder
