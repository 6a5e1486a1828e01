/*
 * Derives corners, face planes and extreme corners from a box's minimum and maximum, and refits
 * the box after a transform. GeneratePoints fixes the corner order, and the transform reuses it
 * with an array of its own, so it leaves the shared ms_arrPoints untouched.
 */
#include "Library/Source/Math/CBBox.h"

#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point4.h"

#include <cmath>

namespace Library
{
Point3 CBBox::ms_arrPoints[8];

namespace
{
// Picks one of the two bounds and does not clamp: with bounds 0 and 2, p = 0.5 gives 0, and the
// midpoint 1 gives 2.
float Closer(float p, float min, float max)
{
    return std::fabs(p - max) > std::fabs(p - min) ? min : max;
}

float Further(float p, float min, float max)
{
    return std::fabs(p - min) > std::fabs(p - max) ? min : max;
}
}  // namespace

Point3* CBBox::GeneratePoints(Point3* out, bool bottomOnly) const
{
    Point3* points = out ? out : ms_arrPoints;
    const Point3& n = m_ptMin;
    const Point3& x = m_ptMax;
    const float levels[2] = {n.y, x.y};
    for (int level = 0; level < (bottomOnly ? 1 : 2); ++level)
    {
        const float y = levels[level];
        Point3* corner = points + 4 * level;
        corner[0] = Point3(x.x, y, x.z);
        corner[1] = Point3(n.x, y, x.z);
        corner[2] = Point3(n.x, y, n.z);
        corner[3] = Point3(x.x, y, n.z);
    }
    return points;
}

void CBBox::GenerateAllPlanes(Point4* out) const
{
    // The fourth component is the plane's offset. With x from 1 to 3, a point at x = 2 gives 2 - 3
    // = -1 here and -2 + 1 = -1 for the opposite face.
    out[0] = Point4(1.0f, 0.0f, 0.0f, -m_ptMax.x);
    out[1] = Point4(0.0f, 1.0f, 0.0f, -m_ptMax.y);
    out[2] = Point4(0.0f, 0.0f, 1.0f, -m_ptMax.z);
    out[3] = Point4(-1.0f, -0.0f, -0.0f, m_ptMin.x);
    out[4] = Point4(-0.0f, -1.0f, -0.0f, m_ptMin.y);
    out[5] = Point4(-0.0f, -0.0f, -1.0f, m_ptMin.z);
}

Point3 CBBox::GetClosestPoint(const Point3& p) const
{
    return Point3(Closer(p.x, m_ptMin.x, m_ptMax.x), Closer(p.y, m_ptMin.y, m_ptMax.y),
                  Closer(p.z, m_ptMin.z, m_ptMax.z));
}

Point3 CBBox::GetFurthestPoint(const Point3& p) const
{
    return Point3(Further(p.x, m_ptMin.x, m_ptMax.x), Further(p.y, m_ptMin.y, m_ptMax.y),
                  Further(p.z, m_ptMin.z, m_ptMax.z));
}

// The result is again axis-aligned, so a rotation can enlarge the box, and turning it back does
// not restore the old size.
CBBox& CBBox::operator*=(const Matrix4& m)
{
    Point3 corners[8];
    GeneratePoints(corners, /*bottomOnly=*/false);
    for (Point3& corner : corners)
        m.TransformPoint43(corner, corner);
    Point3::GetExtremes(m_ptMin, m_ptMax, corners, 8);
    m_bHasPoints = true;
    return *this;
}
}  // namespace Library
