/*
 * Checks the integer, double and height-carrying position types and the intersection of LONGLINE
 * with a second line. INT32_MIN marks an invalid integer coordinate and -DBL_MAX an invalid double
 * one, and the conversions between the types have to carry these markers over. The remaining tests
 * cover arithmetic, headings and distances, including what happens at the 180 degree meridian,
 * near the poles and with coinciding points. Coordinates are in 1e-5 degree with longitude first.
 */
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongLine.h"
#include "Library/Source/Geo/LongPositionXYZ.h"

#include "Support/Library/GeoPrinters.h"

#include <gtest/gtest.h>

#include <cfloat>

using Library::DOUBLEPOSITION;
using Library::LONGLINE;
using Library::LONGPOSITION;
using Library::LONGPOSITION_XYZ;
using Library::SHORTPOSITION;

TEST(LONGPOSITION, ValidityMarkers)
{
    EXPECT_FALSE(LONGPOSITION().IsValid());
    EXPECT_FALSE(LONGPOSITION(INT32_MIN, 5).IsValid());
    // IsValid looks only for the marker, while IsValidGeo also requires +-18000000 and +-9000000,
    // limits included. A longitude one unit past 180 degrees is therefore valid but not a valid
    // place.
    EXPECT_TRUE(LONGPOSITION(18000001, 0).IsValid());
    EXPECT_FALSE(LONGPOSITION(18000001, 0).IsValidGeo());
    EXPECT_FALSE(LONGPOSITION(0, -9000001).IsValidGeo());
    EXPECT_TRUE(LONGPOSITION(-18000000, 9000000).IsValidGeo());
    LONGPOSITION p(1, 2);
    p.Invalidate();
    EXPECT_EQ(p, LONGPOSITION::Invalid);
    EXPECT_FALSE(LONGPOSITION_XYZ().IsValid());
    EXPECT_EQ(LONGPOSITION_XYZ().lZ, INT32_MIN);
}

TEST(LONGPOSITION, DoubleConversionsKeepTheMarkers)
{
    // Going to double, one bad coordinate invalidates the whole position and the 5 is lost. The
    // way back treats each coordinate on its own, as the second case below shows, so a round trip
    // does not restore a half-invalid position.
    EXPECT_EQ(LONGPOSITION(INT32_MIN, 5).d(), DOUBLEPOSITION::Invalid);
    EXPECT_EQ(LONGPOSITION(-7, 5).d(), DOUBLEPOSITION(-7, 5));

    struct Case
    {
        const char* name;
        DOUBLEPOSITION in;
        LONGPOSITION expected;
    };
    const Case cases[] = {
        {"halves away from zero", DOUBLEPOSITION(-2.5, 2.5), LONGPOSITION(-3, 3)},
        {"one invalid coordinate alone", DOUBLEPOSITION(-DBL_MAX, 5.5), LONGPOSITION(INT32_MIN, 6)},
        {"invalid", DOUBLEPOSITION::Invalid, LONGPOSITION::Invalid},
        {"beyond int32", DOUBLEPOSITION(3e9, -1.4), LONGPOSITION(INT32_MIN, -1)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The value 3e9 does not fit into 32 bits (the largest is 2147483647) and becomes the
        // invalid marker rather than a wrapped number, while the other coordinate is still rounded
        // as usual.
        EXPECT_EQ(c.in.l(), c.expected);
    }
}

TEST(LONGPOSITION, DifferenceTakesTheShortWayAcrossTheMeridian)
{
    struct Case
    {
        LONGPOSITION from;
        LONGPOSITION to;
        LONGPOSITION expected;
    };
    const Case cases[] = {
        {{17900000, 0}, {-17900000, 0}, {200000, 0}},
        {{-17900000, 0}, {17900000, 10}, {-200000, 10}},
        {{100, 0}, {300, -5}, {200, -5}},
        {{0, 0}, {17900000, 0}, {17900000, 0}},  // from 0 there is no short way to pick
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.from.lX << " -> " << c.to.lX);
        // From 17900000 to -17900000 the plain difference is -35800000; adding a full turn of
        // 36000000 gives the short way, 200000 eastwards.
        EXPECT_EQ(c.from.DifferenceTo(c.to), c.expected);
        const DOUBLEPOSITION d = c.from.d().DifferenceTo(c.to.d());
        EXPECT_EQ(d, c.expected.d());
    }
}

//        p (left, +1)
//   a --------> b
//        q (right, -1)
TEST(LONGPOSITION, SideOfDirectedLine)
{
    const LONGPOSITION a(0, 0);
    const LONGPOSITION b(10, 0);
    // The sign agrees with the cross product of b - a and p - a: 10 * 3 - 0 * 5 = 30, positive for
    // the left side.
    EXPECT_EQ(LONGPOSITION::GetSide(a, b, LONGPOSITION(5, 3)), 1);
    EXPECT_EQ(LONGPOSITION::GetSide(a, b, LONGPOSITION(5, -3)), -1);
    // Beyond b but on the extended line still gives 0, so 0 does not mean that the point lies
    // between a and b.
    EXPECT_EQ(LONGPOSITION::GetSide(a, b, LONGPOSITION(20, 0)), 0);
    EXPECT_EQ(LONGPOSITION::GetSide(b, a, LONGPOSITION(5, 3)), -1);
}

TEST(LONGPOSITION, ApproximationPointAlongTheLine)
{
    const LONGPOSITION from(100, 100);
    // The step is (300, 400) with length 500, so 50 units are a tenth of it: (30, 40) added to the
    // start. The distance is in position units, not metres.
    EXPECT_EQ(LONGPOSITION::GetApproximationPoint(from, LONGPOSITION(400, 500), 50), LONGPOSITION(130, 140));
    EXPECT_EQ(LONGPOSITION::GetApproximationPoint(from, LONGPOSITION(400, 500), 0), from);
    EXPECT_EQ(LONGPOSITION::GetApproximationPoint(from, from, 50), from);  // no direction to go
}

TEST(LONGPOSITION, Operators)
{
    const LONGPOSITION p(10, -10);
    const SHORTPOSITION offset{-5, 3};
    EXPECT_EQ(p + offset, LONGPOSITION(5, -7));
    EXPECT_EQ(p - offset, LONGPOSITION(15, -13));
    EXPECT_EQ(p * 0.55f, LONGPOSITION(5, -5));  // truncated toward zero
    EXPECT_EQ(p / 3, LONGPOSITION(3, -3));
    EXPECT_EQ(-p, LONGPOSITION(-10, 10));
    // The operator | is the dot product: 10 * 2 + -10 * 3 = -10.
    EXPECT_EQ(p | LONGPOSITION(2, 3), -10);
    EXPECT_TRUE(p.IsInRect(LONGPOSITION(0, 0), 11));
    EXPECT_FALSE(p.IsInRect(LONGPOSITION(0, 0), 10));  // strictly inside only

    const LONGPOSITION_XYZ h(1, 2, 300);
    // Adding a plain position in either order keeps the height. Scaling and negation below leave
    // it alone too, yet it does count when two positions are compared.
    EXPECT_EQ(p + h, LONGPOSITION_XYZ(11, -8, 300));
    EXPECT_EQ(h + p, LONGPOSITION_XYZ(11, -8, 300));
    EXPECT_EQ(h * 2, LONGPOSITION_XYZ(2, 4, 300));
    EXPECT_EQ(-h, LONGPOSITION_XYZ(-1, -2, 300));
    EXPECT_NE(h, LONGPOSITION_XYZ(1, 2, 301));
}

TEST(LONGPOSITION, HeadingAndAngle)
{
    EXPECT_FALSE(LONGPOSITION(0, 0).GetHeading(LONGPOSITION::Invalid).IsValid());
    EXPECT_NEAR(LONGPOSITION(0, 0).GetHeading(LONGPOSITION(0, -50)).Get(), 180.0f, 1e-3f);
    // a --- b --- c in a straight line: 180 at b.
    EXPECT_NEAR(LONGPOSITION::GetAngle({-100, 0}, {0, 0}, {100, 0}).Get(), 180.0f, 1e-3f);
    // The middle argument is the corner. The heading to the first point is 0 and to the last 90;
    // first minus last is -90, brought into range as 270. Swapping the outer points would give 90,
    // so their order matters.
    EXPECT_NEAR(DOUBLEPOSITION::GetAngle({0, 100}, {0, 0}, {100, 0}).Get(), 270.0f, 1e-3f);
}

TEST(LONGPOSITION, DistanceInDegreesWidensTowardsThePoles)
{
    struct Case
    {
        int32_t latitude;
        double metres;
        int32_t expectedX, expectedY;
    };
    const Case cases[] = {
        {0, 111226.29, 100000, 100000},  // one degree of arc on the engine's sphere
        {6000000, 111226.29, 200007, 100000},
        {6000000, 1000.0, 1798, 899},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.latitude);
        LONGPOSITION out;
        LONGPOSITION::GetDistanceInDegrees(LONGPOSITION(0, c.latitude), c.metres, out);
        // At 60 degrees north a parallel is half as long as the equator, so the longitude extent
        // doubles. It is 200007 and not 200000 because the distance runs along a great circle: 2 *
        // asin(sin 0.5 / cos 60), in degrees, is about 2.00008.
        EXPECT_NEAR(out.lX, c.expectedX, 1);
        EXPECT_NEAR(out.lY, c.expectedY, 1);
    }
    // Too far for the latitude: the longitude extent tops out at half a turn instead of failing.
    LONGPOSITION out;
    LONGPOSITION::GetDistanceInDegrees(LONGPOSITION(0, 8999000), 5e6, out);
    EXPECT_EQ(out.lX, 18000000);
}

//   (-100,0) ---------x--------- (100,0)     this line
//                    /
//          (-4,3)  /  crosses at x = -3.7, which truncates to -3 after adding 0.5
//                /
//         (-3,-7)
TEST(LONGLINE, IntersectionPoint)
{
    const LONGLINE line(LONGPOSITION(-100, 0), LONGPOSITION(100, 0));
    const LONGPOSITION a(-3, -7);
    const LONGPOSITION b(-4, 3);
    // The crossing lies at 0.7 of the way from a to b, x = -3.7. Adding 0.5 gives -3.2, cut to -3,
    // where rounding to the nearest would give -4.
    EXPECT_EQ(line.GetIntersectionPoint(a, b, true), LONGPOSITION(-3, 0));

    struct Case
    {
        const char* name;
        LONGPOSITION a, b;
        // When true, the crossing must lie within both segments; when false, both are treated as
        // endless lines.
        bool segments;
        LONGPOSITION expected;
    };
    const Case cases[] = {
        {"parallel", {0, 5}, {10, 5}, false, LONGPOSITION::Invalid},
        {"coinciding points", {0, 5}, {0, 5}, false, LONGPOSITION::Invalid},
        {"invalid coordinate", {0, INT32_MIN}, {0, 5}, false, LONGPOSITION::Invalid},
        {"beyond the other segment", {50, 10}, {50, 5}, true, LONGPOSITION::Invalid},
        {"lines without segments", {50, 10}, {50, 5}, false, LONGPOSITION(50, 0)},
        {"beyond this segment", {150, 10}, {150, -10}, true, LONGPOSITION::Invalid},
        {"far ends do not overflow", {0, -2000000000}, {0, 2000000000}, true, LONGPOSITION(0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // In the last case the ends are 4000000000 apart, more than a 32-bit integer holds, so the
        // differences have to be formed in a wider type.
        EXPECT_EQ(line.GetIntersectionPoint(c.a, c.b, c.segments), c.expected);
    }
    // A default line has no valid end points, so even the endless-line mode finds no crossing.
    EXPECT_EQ(LONGLINE().GetIntersectionPoint(a, b, false), LONGPOSITION::Invalid);
}
