/*
 * Supplies the lane-assist generators with texture strip ranges, intersections and a convex hull,
 * all free of shared state. The two intersection functions solve their equations with 2D cross
 * products and give up when the directions are parallel. The hull sorts the points by angle around
 * the lowest one and scans them with a stack, reusing the argument's storage for the result.
 */
#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <deque>

namespace Map::LaneAssist
{
namespace
{
float Cross(const Library::Point2& u, const Library::Point2& v)
{
    return u.x * v.y - u.y * v.x;
}

bool CountsAsZero(float c)
{
    // For values above 1 the bound is relative and cannot be met, so in effect only |c| up to
    // FLT_EPSILON counts. A NaN does not count as zero and passes on to the caller.
    return std::fabs(c) <= FLT_EPSILON * std::max(std::fabs(c), 1.0f);
}

// Below this squared distance two hull vertices are one.
constexpr float kHullMergeDistanceSquared = 0.02f;
}  // namespace

Library::Point2 Unit(const Library::Point2& v)
{
    const float length = v.Length();
    return length > 0.0f ? v / length : Library::Point2::Null;
}

std::pair<float, float> _GetLaneTexCoords(uint32_t dividerType)
{
    // Strips 16/256 wide with gaps of 1/256, in the order the lane texture holds them.
    switch (dividerType)
    {
    case 1:
        return {1.0f / 256.0f, 17.0f / 256.0f};
    case 2:
        return {18.0f / 256.0f, 34.0f / 256.0f};
    case 3:
        return {35.0f / 256.0f, 51.0f / 256.0f};
    case 4:
        return {69.0f / 256.0f, 85.0f / 256.0f};
    case 5:
        return {52.0f / 256.0f, 68.0f / 256.0f};
    case 6:
        return {86.0f / 256.0f, 102.0f / 256.0f};
    default:
        return {0.0f, 0.0f};
    }
}

std::pair<bool, Library::Point2> StraightLineIntersection(const Library::Point2& p, const Library::Point2& dp,
                                                          const Library::Point2& q, const Library::Point2& dq)
{
    const float c = Cross(dp, dq);
    if (CountsAsZero(c))
        return {false, Library::Point2::Null};
    const Library::Point2 w = p - q;
    // Crossing the line equation with dq removes u, and with dp removes t. Example: p (0, 0), dp
    // (1, 0), q (3, -2), dq (0, 1) give c = 1, w = (-3, 2), so t = 3 and u = 2, the point (3, 0).
    return {true, Library::Point2(Cross(dq, w) / c, Cross(dp, w) / c)};
}

std::pair<bool, Library::Point2> SegmentLineIntersection(const Library::Point2& a1, const Library::Point2& a2,
                                                         const Library::Point2& b1, const Library::Point2& b2)
{
    const Library::Point2 d = a2 - a1;
    const Library::Point2 e = b2 - b1;
    const float c = Cross(d, e);
    if (CountsAsZero(c))
        return {false, Library::Point2::Null};
    const Library::Point2 w = a1 - b1;
    // s is the position along b1–b2 and t the one along a1–a2, both as fractions of the segment.
    const float s = Cross(d, w) / c;
    const float t = Cross(e, w) / c;
    // Written so that a NaN fails every bound.
    if (!(s <= 1.0f && s >= 0.0f && t >= 0.0f && t <= 1.0f))
        return {false, Library::Point2::Null};
    return {true, a1 + d * t};
}

std::pair<bool, std::vector<Library::Point2>> MakeConvexHull(std::vector<Library::Point2>&& points)
{
    if (points.size() < 3)
        return {false, {}};
    // With the lowest, then leftmost point as pivot, the others lie within a half turn above it,
    // so the sign of a cross product can order them by angle.
    const auto lowest =
        std::min_element(points.begin(), points.end(),
                         [](const auto& a, const auto& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    std::iter_swap(points.begin(), lowest);
    const Library::Point2 pivot = points.front();
    // A second pivot at the end closes the outline, so the last corner is tested too; the sort
    // leaves both ends alone.
    points.push_back(pivot);
    std::stable_sort(points.begin() + 1, points.end() - 1,
                     [&pivot](const auto& a, const auto& b)
                     {
                         const float turn = Cross(a - pivot, b - pivot);
                         if (turn != 0.0f)
                             return turn > 0.0f;
                         return (a - pivot).LengthSquared() > (b - pivot).LengthSquared();
                     });
    std::deque<Library::Point2> stack(points.begin(), points.begin() + 3);
    for (auto next = points.begin() + 3; next != points.end(); ++next)
    {
        // Pops corners that do not turn left. With (0, 0), (4, 0), (3, 1) stacked and (4, 4) next,
        // the cross product is -4 and (3, 1) goes; from (4, 0) it is 16, so (4, 4) is pushed.
        while (stack.size() > 1 && Cross(stack.back() - stack[stack.size() - 2], *next - stack.back()) <= 0.0f)
            stack.pop_back();
        stack.push_back(*next);
    }
    points.clear();
    while (!stack.empty())
    {
        points.push_back(stack.back());
        stack.pop_back();
    }
    // Starting from the last point, the pivot, removes its copy at the front.
    Library::Point2 previous = points.back();
    std::erase_if(points,
                  [&previous](const Library::Point2& point)
                  {
                      if ((point - previous).LengthSquared() < kHullMergeDistanceSquared)
                          return true;
                      previous = point;
                      return false;
                  });
    const bool hull = points.size() > 2;
    return {hull, std::move(points)};
}
}  // namespace Map::LaneAssist
