/*
 * Tests a sphere against a box by squared distance and against a line by solving a quadratic. Both
 * line overloads share one template, which works in float or double throughout.
 */
#include "Library/Source/Math/CBSphere.h"

#include "Library/Source/Math/CBBox.h"

#include <algorithm>
#include <cmath>

namespace Library
{
namespace
{
template <class TPoint, typename T>
int LineSphereCrossings(TPoint* out, const TPoint& start, const TPoint& dir, const TPoint& centre, T radius,
                        bool segmentOnly)
{
    // Coefficients of |start + t * dir - centre|^2 = radius^2, with t counted in lengths of dir,
    // which need not be a unit vector. For a unit sphere at the origin, start (-3, 0, 0) and dir
    // (4, 0, 0) give a = 16, b = -24, c = 8, so t is 0.5 and 1.
    const T a = dir.Dot(dir);
    const T b = T(2) * (start - centre).Dot(dir);
    const T c = start.Dot(start) + centre.Dot(centre) - T(2) * start.Dot(centre) - radius * radius;
    const T disc = b * b - T(4) * a * c;
    if (disc < T(0))
        return 0;

    // The segment runs from start to start + dir, both ends included.
    const auto counts = [segmentOnly](T t) { return !segmentOnly || (t >= T(0) && t <= T(1)); };
    if (disc == T(0))
    {
        const T t = -b / (T(2) * a);
        if (!counts(t))
            return 0;
        if (out)
            out[0] = start + dir * t;
        return 1;
    }
    if (!out && !segmentOnly)
        return 2;

    const T s = std::sqrt(disc);
    const T first = (s - b) / (T(2) * a);
    const T second = (-b - s) / (T(2) * a);
    int count = 0;
    for (const T t : {std::min(first, second), std::max(first, second)})
    {
        if (!counts(t))
            continue;
        // Indexed by count, so when the nearer crossing is off the segment the farther one lands
        // in out[0].
        if (out)
            out[count] = start + dir * t;
        ++count;
    }
    return count;
}
}  // namespace

bool CBSphere::Intersect(const CBBox& box) const
{
    const auto axisGap = [](float c, float min, float max)
    {
        if (c < min)
            return (c - min) * (c - min);
        if (c > max)
            return (c - max) * (c - max);
        return 0.0f;
    };
    float d = 0.0f;
    d += axisGap(m_ptCenter.x, box.m_ptMin.x, box.m_ptMax.x);
    d += axisGap(m_ptCenter.y, box.m_ptMin.y, box.m_ptMax.y);
    d += axisGap(m_ptCenter.z, box.m_ptMin.z, box.m_ptMax.z);
    // Touching counts: a radius of 2 and a gap of 2 on one axis compare 4 >= 4. A centre inside
    // the box has gap 0.
    return m_fRadius * m_fRadius >= d;
}

int CBSphere::GetLineIntersection(Point3* out, const CLineTemplate<Point3>& line, bool segmentOnly) const
{
    return LineSphereCrossings(out, line.m_ptStart, line.m_ptDir, m_ptCenter, m_fRadius, segmentOnly);
}

int CBSphere::GetLineIntersection(Point3d* out, const CLineTemplate<Point3>& line, bool segmentOnly) const
{
    return LineSphereCrossings(out, line.m_ptStart.d(), line.m_ptDir.d(), m_ptCenter.d(),
                               static_cast<double>(m_fRadius), segmentOnly);
}
}  // namespace Library
