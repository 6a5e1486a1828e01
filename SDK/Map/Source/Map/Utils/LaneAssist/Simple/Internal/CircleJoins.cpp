/*
 * Finds the arcs and straight tangents that lead a path from an end's given direction towards
 * another point or another end. FindCircleJoin serves one end and one target, FindCircleJoins two
 * ends at once; both take the touching points from TangentPoints and the signed turn from
 * ArcAngle. A join counts only once m_bFound is set: on the early returns its side and centre are
 * already filled in, but its tangent point is not.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CircleJoins.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Map::LaneAssistSimple
{
namespace
{
// The half turn as the arcs shift their angles.
constexpr float kHalfTurn = 3.141592f;
constexpr float kMinAngleStep = 0.09817475f;  // pi/32
constexpr float kMaxAngleStep = 0.785398f;    // pi/4

float Cross(const Library::Point2& v, const Library::Point2& w)
{
    return v.x * w.y - v.y * w.x;
}

// Equality with 1 within a tolerance that grows with values above 1. Callers test it first because
// the square root in TangentPoints needs a squared distance above 1.
bool OnCircle(float squared)
{
    return squared < 1.0f ? std::abs(squared - 1.0f) <= FLT_EPSILON : std::abs(squared - 1.0f) <= squared * FLT_EPSILON;
}

// The two tangent points from `from` to the circle around `centre`, where q = (from − centre) / radius, L = |q|² > 1.
std::pair<Library::Point2, Library::Point2> TangentPoints(const Library::Point2& centre, const Library::Point2& q,
                                                          float squared, float radius)
{
    const float w = std::sqrt(squared - 1.0f);
    const float x1 = (q.x - w * q.y) / squared;
    const float x2 = (q.x + w * q.y) / squared;
    Library::Point2 t1(centre.x + x1 * radius, 0.0f);
    Library::Point2 t2(centre.x + x2 * radius, 0.0f);
    // With q.y near zero the division below would blow up, so the height comes from the circle's
    // equation. For q = (3, 0) and radius 1 both x are 0.333 and the heights ±0.943.
    if (std::abs(q.y) <= FLT_EPSILON * std::max(std::abs(q.y), 1.0f))
    {
        const float h = std::sqrt(std::max(1.0f - x1 * x1, 0.0f)) * radius;
        t1.y = centre.y + h;
        t2.y = centre.y - h;
    }
    else
    {
        t1.y = centre.y + (1.0f - x1 * q.x) * radius / q.y;
        t2.y = centre.y + (1.0f - x2 * q.x) * radius / q.y;
    }
    return {t1, t2};
}

// The turn from the normal to the radius at the tangent point.
float ArcAngle(const Library::Point2& n, const Library::Point2& v, bool side)
{
    // Counted in the arc's own direction, so a long arc can exceed a half turn: negative for a
    // counter-clockwise turn from n to v (side set), positive for a clockwise one. Rotated(v,
    // angle) thus leads back to n, which the ribbon fans rely on.
    return side ? -(std::atan2(-Cross(n, v), -n.Dot(v)) + kHalfTurn) : std::atan2(Cross(n, v), -n.Dot(v)) + kHalfTurn;
}
}  // namespace

CircleJoin FindCircleJoin(const Library::Point2& start, const Library::Point2& normal, const Library::Point2& target,
                          float radius)
{
    CircleJoin join;
    const float d = LaneAssist::Unit(target - start).Dot(normal);
    const float s = d > 0.0f ? 1.0f : -1.0f;
    join.m_bSide = d > 0.0f;
    join.m_ptCentre = start + normal * (s * radius);
    const Library::Point2 q = (target - join.m_ptCentre) * (1.0f / radius);
    const float squared = q.LengthSquared();
    if (OnCircle(squared))
        join.m_ptTangent = target;
    else if (squared < 1.0f)
        return join;
    else
    {
        const auto [t1, t2] = TangentPoints(join.m_ptCentre, q, squared, radius);
        // k is positive when t1 lies left of the line from target to centre. For start (0, 0),
        // normal (0, 1), radius 1 and target (3, 1), k is -2.83 with the side set, so t2 = (0.333,
        // 0.057) is taken and the angle is -0.34.
        const float k =
            (t1.y - target.y) * (join.m_ptCentre.x - target.x) - (t1.x - target.x) * (join.m_ptCentre.y - target.y);
        join.m_ptTangent = (k > 0.0f) == join.m_bSide ? t1 : t2;
    }
    join.m_bFound = true;
    join.m_fAngle = ArcAngle(normal, LaneAssist::Unit(join.m_ptCentre - join.m_ptTangent) * s, join.m_bSide);
    return join;
}

std::pair<CircleJoin, CircleJoin> FindCircleJoins(const Library::Point2& a, const Library::Point2& na,
                                                  const Library::Point2& b, const Library::Point2& nb, float radius)
{
    const Library::Point2 aMinus = a - na * radius;
    const Library::Point2 aPlus = a + na * radius;
    const Library::Point2 bMinus = b - nb * radius;
    const Library::Point2 bPlus = b + nb * radius;
    const Library::Point2 u1 = LaneAssist::Unit(bMinus - aMinus);
    const Library::Point2 u2 = LaneAssist::Unit(bPlus - aPlus);
    CircleJoin joinA;
    CircleJoin joinB;
    joinA.m_bSide = -na.Dot(u2) < na.Dot(u1);
    joinA.m_ptCentre = joinA.m_bSide ? aPlus : aMinus;
    joinB.m_bSide = u2.Dot(nb) < -u1.Dot(nb);
    joinB.m_ptCentre = joinB.m_bSide ? bPlus : bMinus;
    const Library::Point2& cA = joinA.m_ptCentre;
    const Library::Point2& cB = joinB.m_ptCentre;
    Library::Point2 n;
    // Arcs on the same side share an outer tangent, parallel to the line of centres. On opposite
    // sides the tangent crosses that line midway, since both radii are equal, so the tangents from
    // the midpoint suffice.
    if (joinA.m_bSide == joinB.m_bSide)
    {
        const Library::Point2 along = LaneAssist::Unit(cB - cA);
        n = Library::Point2(-along.y, along.x);
    }
    else
    {
        const float f = joinA.m_bSide ? 1.0f : -1.0f;
        const Library::Point2 mid = (cA + cB) * 0.5f;
        const Library::Point2 q = (mid - cA) * (1.0f / radius);
        const float squared = q.LengthSquared();
        if (OnCircle(squared))
            n = LaneAssist::Unit(cA - mid) * f;
        else if (squared < 1.0f)
            return {joinA, joinB};
        else
        {
            const auto [t1, t2] = TangentPoints(cA, q, squared, radius);
            const float k = (t1.y - cA.y) * (cB.x - cA.x) - (t1.x - cA.x) * (cB.y - cA.y);
            n = LaneAssist::Unit((cA - ((k <= 0.0f) == joinA.m_bSide ? t1 : t2)) * f);
        }
    }
    joinA.m_ptTangent = joinA.m_bSide ? cA - n * radius : cA + n * radius;
    joinB.m_ptTangent = joinB.m_bSide ? cB - n * radius : cB + n * radius;
    joinA.m_fAngle = ArcAngle(na, n, joinA.m_bSide);
    // The side is negated because this arc is measured backwards from its end; turning n by the
    // angle still gives nb.
    joinB.m_fAngle = ArcAngle(nb, n, !joinB.m_bSide);
    joinA.m_bFound = true;
    joinB.m_bFound = true;
    return {joinA, joinB};
}

Library::Point2 Rotated(const Library::Point2& v, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float VerticesPerRadian(const LaneAssistGeneratorSettings& settings)
{
    // The clamp also keeps a zero setting from dividing by zero; results run from about 1.27 to
    // 10.19.
    return 1.0f / std::clamp(settings.m_fVertPerRadians, kMinAngleStep, kMaxAngleStep);
}
}  // namespace Map::LaneAssistSimple
