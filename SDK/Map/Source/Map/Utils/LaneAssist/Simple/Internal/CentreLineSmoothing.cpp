/*
 * Makes a smooth centre line from the few points of a bone: a curve through them, thinned near
 * both ends, with circular arcs put in so that the road starts and finishes in its given
 * directions. SmoothCentreLine runs these stages in a fixed order, since the arcs join on to
 * points that the thinning has left outside the end circles. Points and step lengths are edited
 * together, so the two arrays stay the same size.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CentreLineSmoothing.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CircleJoins.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Map::LaneAssistSimple
{
namespace
{
constexpr float kFullTurn = 6.283184f;

void Append(Polyline& line, const Library::Point2& point, Library::Point2& prev)
{
    line.m_vLengths.push_back((prev - point).Length());
    line.m_vPoints.push_back(point);
    prev = point;
}

void AddSpan(Polyline& line, const Library::Point2* x, int32_t maxSteps, float halfWidth, Library::Point2& prev)
{
    const Library::Point2 &p0 = x[0], &p1 = x[1], &p2 = x[2], &p3 = x[3];
    Append(line, p1, prev);
    // Compared in floats first: a road of no lanes, or of far points, must not overflow the count.
    const float steps = halfWidth > 0.0f ? std::round((p2 - p1).Length() / halfWidth) : 0.0f;
    // Span 40, half width 10 and at most 8 steps give k = 4: p1 and the curve at t = 0.25, 0.5 and
    // 0.75. p2 is left to the next span or the last Append, or it would appear twice.
    const int32_t k = steps < static_cast<float>(maxSteps) ? static_cast<int32_t>(steps) : maxSteps;
    if (k < 2)
        return;
    // The fourth root of the squared length is the square root of the length, the knot spacing of
    // a centripetal Catmull-Rom curve; a span of 16 gets 4.
    float t0 = std::pow((p1 - p0).LengthSquared(), 0.25f);
    float t1 = std::pow((p2 - p1).LengthSquared(), 0.25f);
    float t2 = std::pow((p3 - p2).LengthSquared(), 0.25f);
    // t1 is mended first because t0 and t2 fall back on it. Coinciding points would otherwise
    // divide by zero below.
    t1 = t1 < 0.0001f ? 1.0f : t1;
    t0 = t0 < 0.0001f ? t1 : t0;
    t2 = t2 < 0.0001f ? t1 : t2;
    const Library::Point2 m1 =
        ((p1 - p0) * (1.0f / t0) - (p2 - p0) * (1.0f / (t0 + t1)) + (p2 - p1) * (1.0f / t1)) * t1;
    const Library::Point2 m2 =
        ((p2 - p1) * (1.0f / t1) - (p3 - p1) * (1.0f / (t1 + t2)) + (p3 - p2) * (1.0f / t2)) * t1;
    for (int32_t j = 1; j < k; ++j)
    {
        const float t = static_cast<float>(j) / static_cast<float>(k);
        Append(line,
               p1 + m1 * t + ((p2 - p1) * 3.0f - m1 * 2.0f - m2) * (t * t) + ((p1 - p2) * 2.0f + m1 + m2) * (t * t * t),
               prev);
    }
}

// Drops the points in [first, last) and adds their steps to the step that follows them.
void DropPoints(Polyline& line, size_t first, size_t last)
{
    if (first >= last)
        return;
    // The index last must still be valid. Lengths 0, 3, 4, 5 with [1, 3) dropped become 0, 12, so
    // their sum is kept.
    line.m_vLengths[last] =
        std::accumulate(line.m_vLengths.begin() + first, line.m_vLengths.begin() + last, line.m_vLengths[last]);
    line.m_vPoints.erase(line.m_vPoints.begin() + first, line.m_vPoints.begin() + last);
    line.m_vLengths.erase(line.m_vLengths.begin() + first, line.m_vLengths.begin() + last);
}

void ThinEnds(Polyline& line, const SkeletBone& bone, float halfWidth)
{
    std::vector<Library::Point2>& s = line.m_vPoints;
    if (s.size() > 2)
    {
        size_t i = 1;
        // No tangent runs from a point inside a circle, so an arc of this radius could not lead on
        // to it. The bound on i spares the last point.
        while (i + 1 < s.size() && !OutsideEndCircles(s[i], s.front(), bone.m_ptFrontDir, halfWidth))
            ++i;
        DropPoints(line, 1, i);
    }
    if (s.size() > 2)
    {
        size_t j = s.size() - 2;
        while (j > 0 && !OutsideEndCircles(s[j], s.back(), bone.m_ptBackDir, halfWidth))
            --j;
        DropPoints(line, j + 1, s.size() - 1);
    }
}

bool MakesArc(const CircleJoin& join, float verticesPerRadian)
{
    const float angle = std::abs(join.m_fAngle);
    return join.m_bFound && angle * verticesPerRadian > 1.0f && std::abs(angle - kFullTurn) > 0.1f;
}

void AddEndArcs(Polyline& line, const SkeletBone& bone, float halfWidth)
{
    const float verticesPerRadian = VerticesPerRadian(*bone.m_pSettings);
    std::vector<Library::Point2>& s = line.m_vPoints;
    CircleJoin front;
    CircleJoin back;
    bool backSide = false;
    if (s.size() == 2)
    {
        std::tie(front, back) =
            FindCircleJoins(s[0], LeftOf(bone.m_ptFrontDir), s[1], LeftOf(bone.m_ptBackDir), halfWidth);
        backSide = back.m_bSide;
    }
    else
    {
        front = FindCircleJoin(s[0], LeftOf(bone.m_ptFrontDir), s[1], halfWidth);
        // Sought backwards from the road's end, where left and right change places; hence the
        // negated side below.
        back = FindCircleJoin(s.back(), RightOf(bone.m_ptBackDir), s[s.size() - 2], halfWidth);
        backSide = !back.m_bSide;
    }
    const bool frontArc = MakesArc(front, verticesPerRadian);
    const bool backArc = MakesArc(back, verticesPerRadian);
    // Both ends move to their tangent points before any arc is built, because on a two-point line
    // the directions u and d run between them.
    if (frontArc)
        s.front() = front.m_ptTangent;
    if (backArc)
        s.back() = back.m_ptTangent;
    if (frontArc)
    {
        const Library::Point2 u = LeftOf(LaneAssist::Unit(s[1] - s[0]));
        const int32_t m = static_cast<int32_t>(std::abs(front.m_fAngle) * verticesPerRadian + 1.0f);
        const float delta = front.m_fAngle / static_cast<float>(m);
        const float sign = front.m_bSide ? -1.0f : 1.0f;
        for (int32_t k = 0; k < m; ++k)
        {
            // Point k = 0 is turned by the whole angle, and the last stops one delta short of the
            // tangent point, which is already in the line. An angle of 1.5 at 4 vertices per
            // radian gives m = 7.
            s.insert(s.begin() + k, front.m_ptCentre + Rotated(u, front.m_fAngle - delta * k) * (sign * halfWidth));
            line.m_vLengths.insert(line.m_vLengths.begin() + k, 0.0f);
        }
    }
    if (backArc)
    {
        const Library::Point2 d = LeftOf(LaneAssist::Unit(s.back() - s[s.size() - 2]));
        const int32_t m = static_cast<int32_t>(std::abs(back.m_fAngle) * verticesPerRadian + 1.0f);
        const float delta = back.m_fAngle / static_cast<float>(m);
        const float sign = backSide ? -1.0f : 1.0f;
        for (int32_t k = 1; k <= m; ++k)
        {
            s.push_back(back.m_ptCentre + Rotated(d, delta * k) * (sign * halfWidth));
            line.m_vLengths.push_back(0.0f);
        }
    }
}
}  // namespace

bool OutsideEndCircles(const Library::Point2& p, const Library::Point2& end, const Library::Point2& dir,
                       float halfWidth)
{
    const float reach = halfWidth * halfWidth + 0.1f;
    return (p - (end + RightOf(dir) * halfWidth)).LengthSquared() >= reach &&
           (p - (end + LeftOf(dir) * halfWidth)).LengthSquared() >= reach;
}

Polyline SmoothCentreLine(SkeletBone& bone)
{
    std::vector<Library::Point2>& p = bone.m_vPoints;
    const size_t n = p.size();
    const Library::Point2 f = bone.m_ptFrontDir * bone.m_fFrontFactor;
    const Library::Point2 g = bone.m_ptBackDir * bone.m_fBackFactor;
    // A mirrored neighbour beyond each end makes the curve follow the given direction there: p[0]
    // = (0, 0), p[1] = (10, 4) and f = (1, 0) give (−10, 4), so the tangent at p[0] is (10, 0). At
    // least two points are required.
    const Library::Point2 front = p[1] - f * (2.0f * f.Dot(p[1] - p[0]));
    const Library::Point2 back = p[n - 2] + g * (2.0f * g.Dot(p[n - 1] - p[n - 2]));
    // This changes the bone's own points, so a second call would take the two added ones for road
    // points. The given points are now p[1] to p[n].
    p.insert(p.begin(), front);
    p.push_back(back);

    const float halfWidth = static_cast<float>(bone.m_nLaneCount) * bone.m_pSettings->m_fLaneWidth * 0.5f;
    const int32_t maxSteps = std::max(bone.m_pSettings->m_nLaneInterpolation, 0);
    Polyline line;
    Library::Point2 prev = p[1];
    for (size_t i = 1; i + 2 < p.size(); ++i)
        AddSpan(line, &p[i - 1], maxSteps, halfWidth, prev);
    Append(line, p[n], prev);
    ThinEnds(line, bone, halfWidth);
    if (halfWidth > 0.0f)
        AddEndArcs(line, bone, halfWidth);
    return line;
}
}  // namespace Map::LaneAssistSimple
