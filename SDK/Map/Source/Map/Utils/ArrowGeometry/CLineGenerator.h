#pragma once

#include "Library/Source/Math/Point2.h"

#include <vector>

namespace Map
{
class TriStrip;

// A ribbon of constant width along a planar polyline, as cross-sections appended to a strip: a mitre at each gentle
// joint; at a turn of 90 degrees or more a mitre on the inner side and a bevel on the outer one, or two square ends
// where the turn is sharper still or the neighbours lie within the ribbon's width. The first point of every
// cross-section lies on the side of -normal, the normal of a direction d being (-d.y, d.x); the centre line is
// shifted by offset along the normal.
//
//   Map::CLineGenerator::GeneratePoints({{0, 0}, {10, 0}, {10, 10}}, 2.0f, strip, 0.0f);
class CLineGenerator
{
public:
    // Fewer than two points add nothing; two consecutive equal points have no defined ribbon.
    static void GeneratePoints(const std::vector<Library::Point2>& points, float width, TriStrip& strip, float offset);
};
}  // namespace Map
