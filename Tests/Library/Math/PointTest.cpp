#include "Library/Source/Math/LineTemplate.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"

#include "Support/Library/ExpectNear.h"
#include "Support/Log/ScopedDebugCapture.h"

#include <gtest/gtest.h>

#include <cfloat>

using Library::CLineTemplate;
using Library::Point2;
using Library::Point3;
using Library::Point4;
using LibraryTest::ExpectPointNear;

TEST(Point3, RotateAppliesXThenYThenZ)
{
    struct Case
    {
        const char* name;
        Point3 start;
        float ax, ay, az;
        Point3 expected;
    };
    const float quarter = 1.5707964f;
    const Case cases[] = {
        {"zero vector stays", Point3(0, 0, 0), 1, 2, 3, Point3(0, 0, 0)},
        {"x to y about z", Point3(1, 0, 0), 0, 0, quarter, Point3(0, 1, 0)},
        {"y to z about x", Point3(0, 1, 0), quarter, 0, 0, Point3(0, 0, 1)},
        {"z to x about y", Point3(0, 0, 1), 0, quarter, 0, Point3(1, 0, 0)},
        // x: (0,1,0) -> (0,0,1); y: -> (1,0,0); z: -> (0,1,0)
        {"all three in order", Point3(0, 1, 0), quarter, quarter, quarter, Point3(0, 1, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Point3 p = c.start;
        Point3::Rotate(p, c.ax, c.ay, c.az);
        ExpectPointNear(p, c.expected);
    }
}

TEST(Point3, ExtremesStartFromOppositeLimits)
{
    const Point3 negative[] = {Point3(-5, -1, -9), Point3(-2, -7, -3)};
    Point3 min;
    Point3 max;
    Point3::GetExtremes(min, max, negative, 2);
    EXPECT_EQ(min, Point3(-5, -7, -9));
    EXPECT_EQ(max, Point3(-2, -1, -3));

    Point3::GetExtremes(min, max, negative, 0);
    EXPECT_EQ(min, Point3(FLT_MAX, FLT_MAX, FLT_MAX));
    EXPECT_EQ(max, Point3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
}

TEST(Point3, GLCoordsRoundTrip)
{
    const Point3 map[] = {Point3(1, 2, 3), Point3(-4, 5, -6)};
    Point3 gl[2];
    Point3 back[2];
    Point3::ToGLCoords(gl, map, 2);
    EXPECT_EQ(gl[0], Point3(1, 3, -2));  // map height is GL up
    Point3::FromGLCoords(back, gl, 2);
    EXPECT_EQ(back[0], map[0]);
    EXPECT_EQ(back[1], map[1]);
}

TEST(Point3, PrintsThreeDecimalsOnTheDebugOutput)
{
    {
        ScopedDebugCapture output(/*enabled=*/false);
        Point3(1, 2, 3).Print();
        EXPECT_EQ(output.Take(), "");
    }
    ScopedDebugCapture output;
    Point3(1.5f, -0.25f, 1234.5678f).Print();
    EXPECT_EQ(output.Take(), "[1.500, -0.250, 1234.568]\r\n");
}

TEST(Point4, UnpacksColourLowestByteRed)
{
    const Point4 colour(0x80FF0000u);  // bytes, lowest first: 00 00 FF 80
    EXPECT_EQ(colour, Point4(0, 0, 1, 128.0f / 255.0f));
    EXPECT_EQ(Point4(0xFFFFFFFFu), Point4::White);
}

TEST(Point4, PlaneCrossingOfLine)
{
    const Point4 plane = Point4::XY;  // z = 0
    Point3 point(9, 9, 9);
    float t = -1.0f;

    ASSERT_TRUE(plane.GetLineIntersection(&point, &t, CLineTemplate<Point3>(Point3(0, 0, 1), Point3(0, 0, -1)), true));
    EXPECT_EQ(t, 0.5f);
    EXPECT_EQ(point, Point3(0, 0, 0));

    // Crossing at t = 2: a line hit, a segment miss that leaves the outputs alone.
    const CLineTemplate<Point3> shortSegment(Point3(0, 0, 2), Point3(0, 0, 1));
    EXPECT_FALSE(plane.GetLineIntersection(&point, &t, shortSegment, true));
    EXPECT_EQ(t, 0.5f);
    EXPECT_TRUE(plane.GetLineIntersection(nullptr, &t, shortSegment, false));
    EXPECT_EQ(t, 2.0f);

    const CLineTemplate<Point3> nearlyParallel(Point3(0, 0, 1), Point3(1, 0, 1.00005f));
    EXPECT_FALSE(plane.GetLineIntersectionParam(nearlyParallel, t));
    EXPECT_EQ(t, 2.0f);
}

TEST(Point2, ConversionsKeepComponents)
{
    const Point2 p(1.5f, -2.5f);
    EXPECT_EQ(p.d(), Library::Point2d(1.5, -2.5));
    EXPECT_EQ(p.xyz(3.0f), Point3(1.5f, -2.5f, 3.0f));
    EXPECT_NE(p, Point2::Invalid);
}
