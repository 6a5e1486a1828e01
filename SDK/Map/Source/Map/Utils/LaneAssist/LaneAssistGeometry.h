#pragma once

#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <utility>
#include <vector>

// Plane geometry the lane-assist generators share, in single precision. A denominator counts as zero within the
// float epsilon.
namespace Map::LaneAssist
{
// u = 1/256: the plain road surface of the lane texture.
inline constexpr float kRoadSurfaceU = 0.00390625f;

// The horizontal range (u0, u1) of the lane texture's strip for a lane divider type (0 none … 7 toll booth); (0, 0)
// for none, toll booths and unknown types. The strips of types 4 and 5 lie in the order 5, 4.
std::pair<float, float> _GetLaneTexCoords(uint32_t dividerType);

// The zero vector for a zero vector (two opposite directions summed, or a segment whose first point was moved onto
// its second), so that no NaN reaches the picture.
Library::Point2 Unit(const Library::Point2& v);

// The lines p + t·dp and q + u·dq meet at (t, u); false for parallel or zero directions.
std::pair<bool, Library::Point2> StraightLineIntersection(const Library::Point2& p, const Library::Point2& dp,
                                                          const Library::Point2& q, const Library::Point2& dq);

// The point where the segments a1–a2 and b1–b2 cross, ends included; false when they do not, or are parallel.
std::pair<bool, Library::Point2> SegmentLineIntersection(const Library::Point2& a1, const Library::Point2& a2,
                                                         const Library::Point2& b1, const Library::Point2& b2);

// The convex hull by decreasing angle around its lowest point (clockwise when y points up), ending with that point,
// vertices closer than sqrt(0.02) to the one before dropped; the argument's storage becomes the result's. False,
// when fewer than three points remain; with fewer than three given the argument keeps its points.
std::pair<bool, std::vector<Library::Point2>> MakeConvexHull(std::vector<Library::Point2>&& points);
}  // namespace Map::LaneAssist
