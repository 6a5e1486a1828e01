#include "Library/Source/Math/CTriangle.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Library
{
namespace
{
bool NearZero(float v)
{
    return std::fabs(v) <= FLT_EPSILON * std::max(std::fabs(v), 1.0f);
}
}  // namespace

int CTriangle::LineTriangleIntersection(const CLineTemplate<Point3>& line, const CTriangle& tri, Point3& out)
{
    const Point3 u = tri.m_ptB - tri.m_ptA;
    const Point3 v = tri.m_ptC - tri.m_ptA;
    const Point3 n = u.Cross(v);
    if (NearZero(n.x) && NearZero(n.y) && NearZero(n.z))
        return 5;

    const float num = n.Dot(line.m_ptStart - tri.m_ptA);
    const float den = n.Dot(line.m_ptDir);
    if (std::fabs(den) < 1e-7f)
        return num == 0.0f ? 2 : 3;
    const float r = -num / den;
    if (r < 0.0f)
        return 4;
    out = line.m_ptStart + line.m_ptDir * r;

    const float uu = u.Dot(u);
    const float uv = u.Dot(v);
    const float vv = v.Dot(v);
    const Point3 w = out - tri.m_ptA;
    const float wu = w.Dot(u);
    const float wv = w.Dot(v);
    const float dn = uv * uv - uu * vv;
    const float t = (uv * wu - uu * wv) / dn;  // along v, towards C
    const float s = (uv * wv - vv * wu) / dn;  // along u, towards B
    // A hair outside still counts, so that hits on an edge are not lost to rounding.
    if (t < -1e-9f || static_cast<double>(t) > 1.000000001 || s < -1e-9f || static_cast<double>(s + t) > 1.000000001)
        return 0;
    return 1;
}
}  // namespace Library
