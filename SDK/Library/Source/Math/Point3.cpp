/*
 * Implements conversions, rotation, the change between map and GL axes, and bounds for Point3, and
 * registers its three coordinates.
 */
#include "Library/Source/Math/Point3.h"

#include "Library/Source/Math/Point4.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"

#include <algorithm>

namespace Library
{
// Drops w without dividing by it, so a homogeneous point has to be divided beforehand.
Point3::Point3(const Point4& p) : TVector3(p.x, p.y, p.z) {}

Point3::Point3(const Point3d& p) : TVector3(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z))
{
}

Point3d Point3::d() const
{
    return Point3d(x, y, z);
}

void Point3::Print() const
{
    Root::CDebug::OutputPrint("[%3.3f, %3.3f, %3.3f]\r\n", static_cast<double>(x), static_cast<double>(y),
                              static_cast<double>(z));
}

void Point3::Rotate(Point3& p, float ax, float ay, float az)
{
    // Nothing can turn a zero vector, so the trigonometry is skipped.
    if (p.LengthSquared() == 0.0f)
        return;
    if (ax != 0.0f)
    {
        const float c = cosf(ax);
        const float s = sinf(ax);
        // The new point is complete before p is assigned, so both lines of the rotation read the
        // old y and z.
        p = Point3(p.x, p.y * c - p.z * s, p.y * s + p.z * c);
    }
    if (ay != 0.0f)
    {
        const float c = cosf(ay);
        const float s = sinf(ay);
        p = Point3(p.x * c + p.z * s, p.y, -p.x * s + p.z * c);
    }
    if (az != 0.0f)
    {
        const float c = cosf(az);
        const float s = sinf(az);
        // A quarter turn takes (1, 0, 0) to (0, 1, 0).
        p = Point3(p.x * c - p.y * s, p.x * s + p.y * c, p.z);
    }
}

void Point3::ToGLCoords(Point3* out, const Point3* in, int n)
{
    // Each element is built before it is stored, so out and in may be the same array.
    for (int i = 0; i < n; ++i)
        out[i] = Point3(in[i].x, in[i].z, -in[i].y);
}

// Undoes ToGLCoords: (1, 2, 3) becomes (1, 3, -2) there and (1, 2, 3) again here.
void Point3::FromGLCoords(Point3* out, const Point3* in, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = Point3(in[i].x, -in[i].z, in[i].y);
}

void Point3::GetExtremes(Point3& min, Point3& max, const Point3* points, int n)
{
    // Starting at the opposite extremes lets the first point replace both bounds.
    min = Point3(FLT_MAX, FLT_MAX, FLT_MAX);
    max = Point3(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (int i = 0; i < n; ++i)
    {
        const Point3& p = points[i];
        max = Point3(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
        min = Point3(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    }
}
}  // namespace Library

BEGIN_REGISTER_POD(Library::Point3)
REGISTER_MEMBER(x, Root::MfSer)
REGISTER_MEMBER(y, Root::MfSer)
REGISTER_MEMBER(z, Root::MfSer)
END_REGISTER_POD()
