/*
 * Checks numeric helpers that widen an int range to multiples of a step, stretch a value within a
 * range, and map longitude and latitude in degrees to the unit sphere and back. The calls are
 * static and need no set-up. The sphere mapping is run in float and in double against the same
 * expected angles.
 */
#include "Library/Source/Math/CMath.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"

#include <gtest/gtest.h>

#include <climits>

using Library::CMath;
using Library::Point2;
using Library::Point2d;

TEST(CMath, AlignNumbersWidensOutward)
{
    struct Case
    {
        int lo, hi, step;
        int expectedLo, expectedHi;
    };
    // The low end rounds towards minus infinity and the high end towards plus infinity, not
    // towards zero: with step 10, -25..-5 becomes -30..0. Ends already on a multiple stay put.
    const Case cases[] = {
        {-5, 25, 10, -10, 30},
        {-25, -5, 10, -30, 0},
        {20, 30, 10, 20, 30},
        {21, 29, 10, 20, 30},
        {0, 0, 10, 0, 0},
        {-10, -10, 10, -10, -10},
        {INT_MIN, INT_MAX, 10, INT_MIN, INT_MAX},  // next multiples beyond int stay at its limits
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.lo << ".." << c.hi << " step " << c.step);
        int lo = 0;
        int hi = 0;
        CMath::MathAlignNumbers(lo, hi, c.lo, c.hi, c.step);
        EXPECT_EQ(lo, c.expectedLo);
        EXPECT_EQ(hi, c.expectedHi);
    }
}

TEST(CMath, MultiplyInsideRangeStretchesFromLowEnd)
{
    float value = 15.0f;
    CMath::MultiplyInsideRange(value, 10.0f, 20.0f, 2.0f);
    // The distance from the low end is scaled: 10 + (15 - 10) * 2 = 20.
    EXPECT_FLOAT_EQ(value, 20.0f);
    CMath::MultiplyInsideRange(value, 0.0f, 0.0f, 1.0f);  // factor 1 does not even divide
    EXPECT_FLOAT_EQ(value, 20.0f);
}

TEST(CMath, SphereMappingRoundTrips)
{
    struct Case
    {
        Point2 geo;
        Point2 back;
    };
    const Case cases[] = {
        {Point2(-90, 0), Point2(270, 0)},  // longitudes come back in [0, 360)
        {Point2(45, 30), Point2(45, 30)},
        // pi/2 - 1.570796 puts longitude 0 a hair west of itself, which wraps to just below 360.
        {Point2(0, 0), Point2(360, 0)},
        {Point2(179, -60), Point2(179, -60)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.geo.x << ", " << c.geo.y);
        const Point2 f = CMath::P3dToGeo(CMath::GeoTo3d(c.geo));
        EXPECT_NEAR(f.x, c.back.x, 1e-3f);
        EXPECT_NEAR(f.y, c.back.y, 1e-3f);
        const Point2d d = CMath::P3dToGeo(CMath::GeoTo3d(c.geo.d()));
        EXPECT_NEAR(d.x, c.back.x, 1e-4);
        EXPECT_NEAR(d.y, c.back.y, 1e-4);
    }
    // Longitude 90 on the equator lies on +x and latitude 90 on +y, so y is the polar axis.
    const Library::Point3 east = CMath::GeoTo3d(Point2(90, 0));
    EXPECT_NEAR(east.x, 1.0f, 1e-6f);
    EXPECT_NEAR(CMath::GeoTo3d(Point2(0, 90)).y, 1.0f, 1e-6f);
}
