#pragma once

#include "Library/Source/Math/Point3.h"

#include <cfloat>

namespace Library
{
struct Matrix4;
struct Point4;

// An axis-aligned box for culling and screen bounds. The operations assume m_ptMin <= m_ptMax on every axis
// and do not check it.
class CBBox
{
public:
    CBBox() = default;
    CBBox(const Point3& min, const Point3& max) : m_ptMin(min), m_ptMax(max), m_bHasPoints(true) {}

    // Corners 0-3 are those of the face at the smallest y, 4-7 the ones above them; (x, z) runs through
    // (max, max), (min, max), (min, min), (max, min) in both. With bottomOnly only corners 0-3 are written. A null out
    // writes ms_arrPoints, which the next such call overwrites: callers on several threads pass arrays of their own.
    Point3* GeneratePoints(Point3* out, bool bottomOnly) const;
    // Six face planes with outward normals, +x, +y, +z, -x, -y, -z: a point inside is <= 0 for all six.
    void GenerateAllPlanes(Point4* out) const;
    // The corner nearest to (furthest from) p, axis by axis; ties go to the max corner.
    Point3 GetClosestPoint(const Point3& p) const;
    Point3 GetFurthestPoint(const Point3& p) const;
    // The box around the affinely transformed corners; marks the box as set without looking at the flag.
    CBBox& operator*=(const Matrix4& m);

    Point3 m_ptMin{FLT_MAX, FLT_MAX, FLT_MAX};
    Point3 m_ptMax{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    bool m_bHasPoints = false;  // true once the box holds at least one point

    static Point3 ms_arrPoints[8];
};
}  // namespace Library
