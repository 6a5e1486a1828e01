#pragma once

#include "Library/Source/Math/LineTemplate.h"
#include "Library/Source/Math/Point3.h"

namespace Library
{
class CTriangle
{
public:
    CTriangle() = default;
    CTriangle(const Point3& a, const Point3& b, const Point3& c) : m_ptA(a), m_ptB(b), m_ptC(c) {}

    // The line as a ray from its start against the triangle. Results:
    //   0 the plane point lies outside the triangle (out = plane point)
    //   1 hit, edges included (out = hit point)
    //   2 parallel and in the plane, 3 parallel off the plane, 4 plane behind the start, 5 degenerate triangle
    //     (out unchanged)
    static int LineTriangleIntersection(const CLineTemplate<Point3>& line, const CTriangle& tri, Point3& out);

    Point3 m_ptA;
    Point3 m_ptB;
    Point3 m_ptC;
};
}  // namespace Library
