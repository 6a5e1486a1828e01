#pragma once

#include "Library/Source/Math/LineTemplate.h"
#include "Library/Source/Math/Point3.h"

namespace Library
{
class CBBox;

// A bounding sphere; the 3D map view also uses it as the globe when it turns screen points into map points. A
// default sphere is not valid (it bounds nothing yet); one made from a centre and a radius is.
class CBSphere
{
public:
    CBSphere() = default;
    CBSphere(const Point3& centre, float radius) : m_ptCenter(centre), m_fRadius(radius), m_bValid(true) {}

    bool Intersect(const CBBox& box) const;
    // Crossings of the line with the sphere, nearer first: 0, 1 (tangent, or one inside the segment) or 2.
    // out has room for two or is null; with null out and no segment limit the count comes without the roots.
    int GetLineIntersection(Point3* out, const CLineTemplate<Point3>& line, bool segmentOnly) const;
    // The same in double precision.
    int GetLineIntersection(Point3d* out, const CLineTemplate<Point3>& line, bool segmentOnly) const;

    Point3 m_ptCenter;
    float m_fRadius = 0.0f;
    bool m_bValid = false;
};
}  // namespace Library
