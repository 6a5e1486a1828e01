#pragma once

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeneratorSettings.h"

#include "Library/Source/Math/Point2.h"

#include <utility>

// Circular arcs that turn a road end towards the next point of its centre line.
namespace Map::LaneAssistSimple
{
struct CircleJoin
{
    bool m_bFound = false;
    bool m_bSide = false;  // the arc turns towards the given normal
    Library::Point2 m_ptCentre = Library::Point2::Null;
    Library::Point2 m_ptTangent = Library::Point2::Invalid;
    float m_fAngle = 0.0f;  // radians; 0 when not found
};

// An arc of `radius` leaving `start` square to `normal`, then a straight tangent to `target`; not found when the
// target lies inside the circle.
CircleJoin FindCircleJoin(const Library::Point2& start, const Library::Point2& normal, const Library::Point2& target,
                          float radius);

// One arc at each end joined by a common tangent; neither found when the circles of an inner tangent overlap.
std::pair<CircleJoin, CircleJoin> FindCircleJoins(const Library::Point2& a, const Library::Point2& na,
                                                  const Library::Point2& b, const Library::Point2& nb, float radius);

// v turned counter-clockwise by `angle` radians.
Library::Point2 Rotated(const Library::Point2& v, float angle);

// Vertices per radian of an arc: the inverse of the settings' angle step, the step held within pi/32 … pi/4.
float VerticesPerRadian(const LaneAssistGeneratorSettings& settings);
}  // namespace Map::LaneAssistSimple
