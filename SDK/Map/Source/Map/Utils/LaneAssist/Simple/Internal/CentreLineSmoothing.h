#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

namespace Map::LaneAssistSimple
{
// The smooth centre line of a bone: a centripetal Catmull-Rom spline through its points whose end tangents follow
// the end directions, sub-divided by the road width, thinned near the ends so the wide road does not fold over
// itself, with circular arcs where an end direction and the next point disagree. m_vLengths holds the step
// lengths (0 along the arcs). Adds the phantom control points to the bone's own points.
Polyline SmoothCentreLine(SkeletBone& bone);

// Whether p lies outside both circles of squared radius halfWidth² + 0.1 around the corners end ± left(dir) ·
// halfWidth of a road end: points inside them would fold the wide road over itself.
bool OutsideEndCircles(const Library::Point2& p, const Library::Point2& end, const Library::Point2& dir,
                       float halfWidth);
}  // namespace Map::LaneAssistSimple
