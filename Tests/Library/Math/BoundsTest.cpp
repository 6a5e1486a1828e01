/*
 * Pins the geometry of axis-aligned boxes, spheres and triangles to small cases worked out by
 * hand. Each test builds its shapes from literal coordinates and calls one operation on them.
 * State is shared in one place, the static corner array of CBBox, which the corner test fills
 * before it calls GeneratePoints. The larger tests loop over a local table and use SCOPED_TRACE to
 * name the failing row. Where roots or rotations may round, points are compared through
 * ExpectPointNear.
 */
#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/CTriangle.h"
#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point4.h"

#include "Support/Library/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

using Library::CBBox;
using Library::CBSphere;
using Library::CLineTemplate;
using Library::CTriangle;
using Library::Matrix4;
using Library::Point3;
using Library::Point3d;
using Library::Point4;
using LibraryTest::ExpectPointNear;

namespace
{
using Line = CLineTemplate<Point3>;
}  // namespace

//        5-------4          y up; corners 0-3 at the bottom (min y), 4-7 above them
//       /|      /|          (x, z) order: (max, max), (min, max), (min, min), (max, min)
//      6-------7 |
//      | 1-----|-0
//      |/      |/
//      2-------3
TEST(CBBox, CornersInFixedOrder)
{
    const CBBox box(Point3(0, 0, 0), Point3(1, 2, 3));
    Point3 corners[8];
    EXPECT_EQ(box.GeneratePoints(corners, false), corners);
    EXPECT_EQ(corners[0], Point3(1, 0, 3));
    EXPECT_EQ(corners[2], Point3(0, 0, 0));
    EXPECT_EQ(corners[3], Point3(1, 0, 0));
    EXPECT_EQ(corners[4], Point3(1, 2, 3));
    EXPECT_EQ(corners[6], Point3(0, 2, 0));

    // No corner of this box has a coordinate of 9, so an entry that still holds 9 was not written.
    for (Point3& p : CBBox::ms_arrPoints)
        p = Point3(9, 9, 9);
    // A null destination selects the static array, and true limits the writes to corners 0 to 3.
    // The call above passed false and filled all eight.
    Point3* shared = box.GeneratePoints(nullptr, true);
    EXPECT_EQ(shared, CBBox::ms_arrPoints);
    EXPECT_EQ(shared[1], Point3(0, 0, 3));
    EXPECT_EQ(shared[4], Point3(9, 9, 9));  // top corners untouched
}

TEST(CBBox, PlanesFaceOutward)
{
    const CBBox box(Point3(0, 0, 0), Point3(1, 2, 3));
    Point4 planes[6];
    box.GenerateAllPlanes(planes);
    // Each row is a normal and an offset w. The max faces come first with w = -max, then the min
    // faces. For the second row, y - 2 is 0 on the face y = 2.
    const Point4 expected[6] = {{1, 0, 0, -1}, {0, 1, 0, -2}, {0, 0, 1, -3},
                                {-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(planes[i], expected[i]);
        const Point3 inside(0.5f, 1, 1.5f);
        // The plane value is negative behind the face. For the centre, plane 0 gives 0.5 - 1 =
        // -0.5 and plane 3 gives -0.5, so a flipped normal would show as a positive value.
        EXPECT_LT(planes[i].x * inside.x + planes[i].y * inside.y + planes[i].z * inside.z + planes[i].w, 0.0f);
    }
    // Floating-point == treats -0 and 0 as equal, so the comparison above cannot see the sign. The
    // zero y of this min-face normal is negative zero.
    EXPECT_TRUE(std::signbit(planes[3].y));
}

TEST(CBBox, ClosestAndFurthestCorners)
{
    const CBBox box(Point3(0, 0, 0), Point3(1, 1, 1));
    EXPECT_EQ(box.GetClosestPoint(Point3(0.5f, 0.5f, 0.5f)), Point3(1, 1, 1));  // ties go to max
    // Each axis picks its own nearer side: -3 goes to 0, 0.9 to 1 and 0.2 to 0. The result is a
    // corner, not the nearest point of the surface, which would be (0, 0.9, 0.2).
    EXPECT_EQ(box.GetClosestPoint(Point3(-3, 0.9f, 0.2f)), Point3(0, 1, 0));
    EXPECT_EQ(box.GetFurthestPoint(Point3(-3, 0.9f, 0.2f)), Point3(1, 0, 1));
    // Ties go to max here as well, so for the centre the closest and the furthest corner are the
    // same one.
    EXPECT_EQ(box.GetFurthestPoint(Point3(0.5f, 0.5f, 0.5f)), Point3(1, 1, 1));
}

//    sphere r = 1            unit box
//      (-1.5, .5)   gap 0.5   [0 .. 1]     squared gap 2.25 > 1: apart
//      (-0.5, .5)   overlaps
TEST(CBSphere, IntersectsBoxBySquaredGap)
{
    const CBBox unit(Point3(0, 0, 0), Point3(1, 1, 1));
    EXPECT_FALSE(CBSphere(Point3(-1.5f, 0.5f, 0.5f), 1).Intersect(unit));
    EXPECT_TRUE(CBSphere(Point3(-0.5f, 0.5f, 0.5f), 1).Intersect(unit));
    EXPECT_TRUE(CBSphere(Point3(0.5f, 0.5f, 0.5f), 0.01f).Intersect(unit));  // inside
    // The gap is 1 on each axis, so the squared gap is 3. A radius of 1.7 gives 2.89 and misses,
    // 1.74 gives 3.0276 and reaches the corner. A test of each axis alone would accept both.
    EXPECT_FALSE(CBSphere(Point3(2, 2, 2), 1.7f).Intersect(unit));           // corner gap sqrt(3)
    EXPECT_TRUE(CBSphere(Point3(2, 2, 2), 1.74f).Intersect(unit));
}

//   -2 ----(-1)====(0)====(1)---- 2      unit sphere at the origin, line along x
TEST(CBSphere, LineCrossingsNearerFirst)
{
    const CBSphere sphere(Point3(0, 0, 0), 1);
    struct Case
    {
        const char* name;
        Line line;
        bool segmentOnly;
        int count;
        Point3 first;
        Point3 second;
    };
    // The order follows the direction of the line, so reversing it swaps the points. With
    // segmentOnly, crossings outside the two end points drop out: from the centre to x = 2, the
    // one at -1 goes and the one at 1 takes the first slot.
    const Case cases[] = {
        {"through", Line(Point3(-2, 0, 0), Point3(2, 0, 0)), false, 2, Point3(-1, 0, 0), Point3(1, 0, 0)},
        {"reversed", Line(Point3(2, 0, 0), Point3(-2, 0, 0)), false, 2, Point3(1, 0, 0), Point3(-1, 0, 0)},
        {"segment from inside", Line(Point3(0, 0, 0), Point3(2, 0, 0)), true, 1, Point3(1, 0, 0), Point3()},
        {"segment short of it", Line(Point3(-3, 0, 0), Point3(-2, 0, 0)), true, 0, Point3(), Point3()},
        {"line beyond the segment", Line(Point3(-3, 0, 0), Point3(-2, 0, 0)), false, 2, Point3(-1, 0, 0),
         Point3(1, 0, 0)},
        {"tangent", Line(Point3(-2, 1, 0), Point3(2, 1, 0)), false, 1, Point3(0, 1, 0), Point3()},
        {"miss", Line(Point3(-2, 1.5f, 0), Point3(2, 1.5f, 0)), false, 0, Point3(), Point3()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Point3 out[2];
        // A wrong count ends the test here, because the entries read below mean something only up
        // to that count.
        ASSERT_EQ(sphere.GetLineIntersection(out, c.line, c.segmentOnly), c.count);
        if (c.count > 0)
            ExpectPointNear(out[0], c.first);
        if (c.count > 1)
            ExpectPointNear(out[1], c.second);

        // The double overload has to find the same number of crossings; its first point is
        // narrowed to float for the comparison.
        Point3d precise[2];
        ASSERT_EQ(sphere.GetLineIntersection(precise, c.line, c.segmentOnly), c.count);
        if (c.count > 0)
            ExpectPointNear(Point3(precise[0]), c.first);
    }
    // A null output asks for the count alone. The cast is needed because a bare nullptr would fit
    // both the Point3 and the Point3d overload.
    EXPECT_EQ(sphere.GetLineIntersection(static_cast<Point3*>(nullptr), cases[0].line, false), 2);
    EXPECT_EQ(sphere.GetLineIntersection(static_cast<Point3*>(nullptr), cases[2].line, true), 1);
}

//   C (0,1,0)
//   |\        lines come down along z;
//   | \       the triangle lies in z = 0
//   |  \      and its edges count as inside
//   A---B (1,0,0)
TEST(CTriangle, LineTriangleResultCodes)
{
    const CTriangle tri(Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0));
    // No row expects a hit at this point, so finding it afterwards shows that codes 2 to 5 leave
    // the output alone.
    const Point3 untouched(7, 7, 7);
    struct Case
    {
        const char* name;
        CTriangle triangle;
        Line line;
        int code;
        Point3 out;
    };
    // Code 1 is a hit, edges and vertices included. Code 0 means the plane is crossed outside the
    // triangle, and the crossing is still written, so the output alone does not prove a hit. Codes
    // 2 and 3 are lines in the plane and parallel to it, 4 a plane behind the start of the line,
    // and 5 a triangle without area.
    const Case cases[] = {
        {"hit", tri, Line(Point3(0.25f, 0.25f, 1), Point3(0.25f, 0.25f, -1)), 1, Point3(0.25f, 0.25f, 0)},
        {"plane point outside", tri, Line(Point3(2, 2, 1), Point3(2, 2, -1)), 0, Point3(2, 2, 0)},
        {"on edge AB", tri, Line(Point3(0.5f, 0, 1), Point3(0.5f, 0, -1)), 1, Point3(0.5f, 0, 0)},
        {"on edge BC", tri, Line(Point3(0.5f, 0.5f, 1), Point3(0.5f, 0.5f, -1)), 1, Point3(0.5f, 0.5f, 0)},
        {"at a vertex", tri, Line(Point3(0, 1, 1), Point3(0, 1, -1)), 1, Point3(0, 1, 0)},
        {"in the plane", tri, Line(Point3(-1, 0.5f, 0), Point3(2, 0.5f, 0)), 2, untouched},
        {"parallel above", tri, Line(Point3(-1, 0.5f, 1), Point3(2, 0.5f, 1)), 3, untouched},
        {"plane behind", tri, Line(Point3(0.25f, 0.25f, -1), Point3(0.25f, 0.25f, -2)), 4, untouched},
        {"collinear vertices", CTriangle(Point3(0, 0, 0), Point3(1, 1, 1), Point3(2, 2, 2)),
         Line(Point3(0, 0, 1), Point3(0, 0, -1)), 5, untouched},
        {"a point triangle", CTriangle(Point3(1, 1, 1), Point3(1, 1, 1), Point3(1, 1, 1)),
         Line(Point3(0, 0, 1), Point3(0, 0, -1)), 5, untouched},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Point3 out = untouched;
        EXPECT_EQ(CTriangle::LineTriangleIntersection(c.line, c.triangle, out), c.code);
        ExpectPointNear(out, c.out);
    }
}

TEST(CBBox, TransformBoundsTheMovedCorners)
{
    const float c = cosf(0.7853982f);
    const float s = sinf(0.7853982f);
    Matrix4 rotZ45 = Matrix4::m_Identity;
    // Elements 0 and 1 hold where the x axis goes, 4 and 5 where the y axis goes, so a positive
    // angle turns x towards y.
    rotZ45.m_m[0] = c;
    rotZ45.m_m[1] = s;
    rotZ45.m_m[4] = -s;
    rotZ45.m_m[5] = c;
    CBBox box(Point3(-1, -1, -1), Point3(1, 1, 1));
    box *= rotZ45;
    // Corner (1, -1) turns to (1.414, 0) and (1, 1) to (0, 1.414). Moving only min and max would
    // give (0, -1.414) and (0, 1.414), a box without width, so all the corners have to be taken
    // into account.
    ExpectPointNear(box.m_ptMin, Point3(-1.4142135f, -1.4142135f, -1));
    ExpectPointNear(box.m_ptMax, Point3(1.4142135f, 1.4142135f, 1));

    Matrix4 translation = Matrix4::m_Identity;
    translation.m_m[12] = 10;
    translation.m_m[13] = -2;
    translation.m_m[14] = 0.5f;
    CBBox moved(Point3(0, 1, 2), Point3(3, 4, 5));
    moved *= translation;
    ExpectPointNear(moved.m_ptMin, Point3(10, -1, 2.5f));
    ExpectPointNear(moved.m_ptMax, Point3(13, 2, 5.5f));

    // The flag is set without being consulted.
    CBBox unset;
    unset.m_ptMin = Point3(1, 2, 3);
    unset.m_ptMax = Point3(4, 5, 6);
    unset *= Matrix4::m_Identity;
    EXPECT_TRUE(unset.m_bHasPoints);
    EXPECT_EQ(unset.m_ptMin, Point3(1, 2, 3));
    EXPECT_EQ(unset.m_ptMax, Point3(4, 5, 6));
}
