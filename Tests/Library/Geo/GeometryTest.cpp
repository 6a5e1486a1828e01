/*
 * Checks the distance, projection and movement functions on positions given in units of 1e-5
 * degree, longitude first. Haversine results are in metres on one sphere and are compared with
 * fixed values, while the incremental forms HaversinePath and HaversineFrom must equal
 * HaversineDistance to the last bit. Euclidean distances and LineProject stay in position units.
 * Most tests run a table of cases, with SCOPED_TRACE naming the row that fails. Invalid input must
 * still produce a number, and the log line that goes with it is checked through CLogCapture.
 */
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/HaversineFrom.h"
#include "Library/Source/Geo/HaversinePath.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongPositionXYZ.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Library::DOUBLEPOSITION;
using Library::Heading;
using Library::LONGPOSITION;
using Library::LONGPOSITION_XYZ;
namespace Geometry = Library::Geometry;

namespace
{
// Cities in 1e-5 degree, longitude first.
const LONGPOSITION kLondon(-12780, 5150740);
const LONGPOSITION kParis(235220, 4885660);
const LONGPOSITION kNewYork(-7400600, 4071280);
const LONGPOSITION kLosAngeles(-11824370, 3405220);
// Suva and Apia lie on opposite sides of the 180 degree meridian. Their longitudes differ by
// 35020860 units as plain numbers, but by only 979140 the short way round, so a distance that
// ignores the wrap shows up clearly.
const LONGPOSITION kSuva(17844190, -1814160);
const LONGPOSITION kApia(-17176670, -1383330);
// Longitudes 18228760 units apart and both latitudes close to the equator put this pair almost
// half a turn apart, where rounding in the trigonometric terms matters most.
const LONGPOSITION kQuito(-7846780, -18070);
const LONGPOSITION kSingapore(10381980, 135210);

// Compares the coordinates as plain numbers, without wrapping: 180 east and 180 west would count
// as different here.
void ExpectPositionNear(const DOUBLEPOSITION& actual, const DOUBLEPOSITION& expected)
{
    EXPECT_NEAR(actual.lX, expected.lX, 1e-9);
    EXPECT_NEAR(actual.lY, expected.lY, 1e-9);
}
}  // namespace

TEST(Geometry, HaversineAgainstKnownCityPairs)
{
    // Great-circle distances on a sphere of radius 6372797 m, computed independently with the haversine
    // formula; published values on the 6371 km sphere are 0.03% shorter.
    struct Case
    {
        const char* name;
        LONGPOSITION a;
        LONGPOSITION b;
        double metres;
    };
    const Case cases[] = {
        {"London - Paris", kLondon, kParis, 343652.964},
        {"New York - Los Angeles", kNewYork, kLosAngeles, 3936856.369},
        {"Suva - Apia, across the meridian", kSuva, kApia, 1151026.543},
        {"Quito - Singapore, nearly antipodal", kQuito, kSingapore, 19734896.405},
        {"pole to pole", LONGPOSITION(0, 9000000), LONGPOSITION(0, -9000000), 20020732.238},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both argument orders and the double overload have to agree with the same figure. Half a
        // metre of tolerance is far below the 0.03% that a different sphere radius would cause:
        // about 100 m for London - Paris.
        EXPECT_NEAR(Geometry::HaversineDistance(c.a, c.b), c.metres, 0.5);
        EXPECT_NEAR(Geometry::HaversineDistance(c.b, c.a), c.metres, 0.5);
        EXPECT_NEAR(Geometry::HaversineDistance(c.a.d(), c.b.d()), c.metres, 0.5);
    }
}

TEST(Geometry, HaversineOfCloseAndEqualPositions)
{
    // Exact zero, not nearly zero: equal positions must not pick up a rounding remainder.
    EXPECT_EQ(Geometry::HaversineDistance(kParis, kParis), 0.0);
    EXPECT_EQ(Geometry::HaversineDistance(kParis.d(), DOUBLEPOSITION(235220.0 + 1e-11, 4885660.0)), 0.0);
    // One unit apart at 50N is 0.715 m; the law of cosines loses some precision there but stays a number.
    const double oneUnit = Geometry::HaversineDistance(LONGPOSITION(1400000, 5000000), LONGPOSITION(1400001, 5000000));
    EXPECT_NEAR(oneUnit, 0.715, 0.05);
    // The height plays no part, but it does make the positions differ.
    EXPECT_NEAR(Geometry::HaversineDistance(LONGPOSITION_XYZ(kLondon, 10), LONGPOSITION_XYZ(kParis, 9000)), 343652.964,
                0.5);
    EXPECT_EQ(Geometry::HaversineDistance(LONGPOSITION_XYZ(kLondon, 10), LONGPOSITION_XYZ(kLondon, 9000)), 0.0);
}

// Exactly the sum of the distances of consecutive points, through repeated points and steps along one coordinate:
// the terms a step carries over are those of the point it left.
TEST(Geometry, HaversinePathAddsTheDistancesOfConsecutivePoints)
{
    // The list covers the steps that could reuse a wrong term: Paris and Apia are repeated, the
    // step to {235220, 4000000} changes latitude alone, and the one to {1400000, 4000000} changes
    // longitude alone.
    const std::vector<LONGPOSITION> points{
        kLondon, kParis, kParis, {235220, 4000000}, {1400000, 4000000}, kSuva, kSingapore, kApia, kApia, kQuito};
    // The path already stands on the first point, so the loop starts at index 1; passing the first
    // point to To would add a step that the sum does not have.
    Geometry::HaversinePath path(points.front());
    double sum = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
    {
        path.To(points[i]);
        sum += Geometry::HaversineDistance(points[i - 1], points[i]);
        // Exact equality holds only while the path adds the same doubles in the same order as this
        // loop. Checking after each point shows the first step that deviates instead of just a
        // wrong total.
        EXPECT_EQ(path.Metres(), sum) << "after point " << i;
    }
    EXPECT_EQ(Geometry::HaversinePath(kParis).Metres(), 0.0);
}

// Bit for bit the distance HaversineDistance gives from each point to the fixed one, also between two points that
// differ in height alone, and from the point's latitude terms computed apart.
TEST(Geometry, HaversineFromGivesTheDistancesToItsFixedPoint)
{
    // Paris appears with heights 35 and 0 so that a pair differs in height alone. Since both loops
    // run over the whole list, each point is also measured against itself.
    const std::vector<LONGPOSITION_XYZ> points{{kLondon, 0},    {kParis, 35},   {kParis, 0},     {kSuva, 0},
                                               {kApia, 0},      {kQuito, 2850}, {235220, 4000000, 0}};
    for (const LONGPOSITION_XYZ& fixed : points)
    {
        const Geometry::HaversineFrom<LONGPOSITION_XYZ> from(fixed);
        for (const LONGPOSITION_XYZ& point : points)
        {
            // The moving point goes first and the fixed one second, the order in which To is
            // expected to match bit for bit. Swapping them could change the last bits of the
            // result.
            const double metres = Geometry::HaversineDistance(point, fixed);
            EXPECT_EQ(from.To(point), metres)
                << point.lX << " " << point.lY << " " << point.lZ << " to " << fixed.lX << " " << fixed.lY;
            // The point's terms computed once serve every fixed point.
            EXPECT_EQ(from.To(point, Geometry::HaversineFrom<LONGPOSITION_XYZ>::TermsOf(point)), metres)
                << point.lX << " " << point.lY << " " << point.lZ << " to " << fixed.lX << " " << fixed.lY;
        }
    }
    // The template also has to work for positions without a height.
    EXPECT_EQ(Geometry::HaversineFrom<LONGPOSITION>(kParis).To(kLondon), Geometry::HaversineDistance(kLondon, kParis));
}

TEST(Geometry, InvalidPositionsStillGiveANumber)
{
    // NaN fails every ordered comparison, so a caller looking for the nearest point would silently
    // go wrong on it. A large but ordinary number still sorts.
    EXPECT_FALSE(std::isnan(Geometry::HaversineDistance(LONGPOSITION::Invalid, kParis)));
    EXPECT_GT(Geometry::EuclideanDistance(LONGPOSITION::Invalid, kParis), 0.0);
}

TEST(Geometry, InvalidOperandsAreLoggedOncePerCall)
{
    // For integer positions a single INT32_MIN coordinate is enough to make the whole position
    // invalid, unlike the double position below.
    const LONGPOSITION halfInvalid(INT32_MIN, 5);
    const DOUBLEPOSITION oneCoordinateInvalid(-DBL_MAX, 5.0);  // only both coordinates make it invalid
    struct Case
    {
        const char* name;
        // Deferred as a callable so that the distance is computed inside the loop, after the log
        // capture has been set up.
        std::function<double()> call;
        bool logged;
    };
    const Case cases[] = {
        {"valid", [] { return Geometry::EuclideanDistance(kParis, kLondon); }, false},
        {"euclidean", [&] { return Geometry::EuclideanDistance(kParis, halfInvalid); }, true},
        {"squared", [&] { return Geometry::SquaredEuclideanDistance(halfInvalid, kParis); }, true},
        {"haversine", [] { return Geometry::HaversineDistance(LONGPOSITION::Invalid, kParis); }, true},
        {"haversine of doubles", [] { return Geometry::HaversineDistance(kParis.d(), DOUBLEPOSITION::Invalid); }, true},
        {"haversine path step",
         []
         {
             // The path starts valid and only the step is bad, so the one message expected has to
             // come from To.
             Geometry::HaversinePath path(kParis);
             path.To(LONGPOSITION::Invalid);
             return path.Metres();
         },
         true},
        {"one double coordinate", [&] { return Geometry::EuclideanDistance(oneCoordinateInvalid, kParis.d()); }, false},
        {"default xyz", [] { return Geometry::EuclideanDistance(LONGPOSITION_XYZ(1, 2, INT32_MIN), {}); }, true},
        {"xyz missing only its height",
         [] {
             // A missing height does not count as invalid, since the distance uses only the two
             // horizontal coordinates.
             return Geometry::EuclideanDistance(LONGPOSITION_XYZ(1, 2, INT32_MIN), {3, 4, 0});
         },
         false},
        {"projected point", [] { return Geometry::LineProject(kParis, kLondon, DOUBLEPOSITION::Invalid).t; }, true},
        {"segment end", [] { return Geometry::LineProject(kParis, LONGPOSITION::Invalid, kLondon.d()).t; }, true},
        {"polyline without segments",
         []
         {
             // One vertex gives no segment to measure against, yet the invalid point must still be
             // reported.
             const std::vector<LONGPOSITION> single{kParis};
             return Geometry::PolyProject(single.begin(), single.end(), DOUBLEPOSITION::Invalid, true).distance;
         },
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the lines of one row out of the next.
        CLogCapture log;
        EXPECT_FALSE(std::isnan(c.call()));
        // Comparing the whole list checks the number of lines as well as the text: a second
        // message from a nested call would fail. The haversine and projection cases expect this
        // same text too.
        EXPECT_EQ(log.Lines(), c.logged ? std::vector<std::string>{"E EuclideanDistance invalid point"}
                                        : std::vector<std::string>{});
    }
}

TEST(Geometry, EuclideanInPositionUnits)
{
    EXPECT_EQ(Geometry::EuclideanDistance(LONGPOSITION(0, 0), LONGPOSITION(3, -4)), 5.0);
    // The squared form gives 9 + 16 = 25 without the root, enough where distances are only
    // compared.
    EXPECT_EQ(Geometry::SquaredEuclideanDistance(LONGPOSITION(0, 0), LONGPOSITION(3, -4)), 25.0);
    EXPECT_EQ(Geometry::EuclideanDistance(DOUBLEPOSITION(0.5, 0), DOUBLEPOSITION(3.5, 4)), 5.0);
    // The heights differ by 495 and must not enter the result.
    EXPECT_EQ(Geometry::EuclideanDistance(LONGPOSITION_XYZ(0, 0, 5), LONGPOSITION_XYZ(3, 4, 500)), 5.0);
}

//   a (0,0) -------------- b (10,0)
//             p (5,3) projects to (5,0); q (15,2) to (15,0) beyond b, t = 1.5
TEST(Geometry, LineProjectOntoTheInfiniteLine)
{
    struct Case
    {
        const char* name;
        LONGPOSITION a, b;
        DOUBLEPOSITION p;
        // t is the position along a to b, 0 at a and 1 at b. It goes below 0 or above 1 when the
        // projection falls outside the segment.
        double t, distance;
        DOUBLEPOSITION point;
    };
    const Case cases[] = {
        {"inside", {0, 0}, {10, 0}, {5, 3}, 0.5, 3.0, {5, 0}},
        {"beyond b", {0, 0}, {10, 0}, {15, 2}, 1.5, 2.0, {15, 0}},
        {"before a", {0, 0}, {10, 0}, {-5, -1}, -0.5, 1.0, {-5, 0}},
        {"on a", {0, 0}, {10, 0}, {0, 0}, 0.0, 0.0, {0, 0}},
        {"degenerate segment", {4, 4}, {4, 4}, {0, 0}, -1.0, -1.0, {4, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // For p (5, 3) the dot product with (10, 0) is 50; divided by the squared length 100 this
        // gives t = 0.5, the point (5, 0) and distance 3. With a equal to b that length is zero,
        // so t and distance are both -1 and the point is a. Test the distance to detect this,
        // because t = -1 is also a normal value for a point one segment length before a.
        const Geometry::LineProjection lp = Geometry::LineProject(c.a, c.b, c.p);
        EXPECT_NEAR(lp.t, c.t, 1e-12);
        EXPECT_NEAR(lp.distance, c.distance, 1e-9);
        ExpectPositionNear(lp.point, c.point);
        // Integer and double end points must lead to the same t.
        const Geometry::LineProjection dp = Geometry::LineProject(c.a.d(), c.b.d(), c.p);
        EXPECT_NEAR(dp.t, c.t, 1e-12);
    }
}

//   (0,100) is the end:          c
//                                |
//            p (50,10)           |  q (110,50)
//   a ---------------------------b
//   (0,0)                      (100,0)
TEST(Geometry, PolyProjectPicksTheNearestSegment)
{
    const std::vector<LONGPOSITION> line = {{0, 0}, {100, 0}, {100, 100}};
    struct Case
    {
        const char* name;
        DOUBLEPOSITION p;
        // Affects only the two outer ends of the line: when false, the first segment extends
        // backwards and the last one forwards.
        bool clampEnds;
        std::size_t index;
        double t;
        DOUBLEPOSITION point;
    };
    const Case cases[] = {
        {"first segment", {50, 10}, true, 0, 0.5, {50, 0}},
        {"second segment", {110, 50}, true, 1, 0.5, {100, 50}},
        {"before the start, unclamped", {-10, 0}, false, 0, -0.1, {-10, 0}},
        {"before the start, clamped", {-10, 0}, true, 0, 0.0, {0, 0}},
        {"past the end, unclamped", {100, 130}, false, 1, 1.3, {100, 130}},
        // Outside the corner both segments snap to b; the first of equal distances wins.
        {"outside the corner", {110, -10}, true, 0, 1.0, {100, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // For (110, 50) the first segment would need t = 1.1 and is held at the corner, while the
        // second reaches (100, 50) at t = 0.5, only 10 units away, and wins with index 1.
        const Geometry::PolyLineProjection r = Geometry::PolyProject(line.begin(), line.end(), c.p, c.clampEnds);
        EXPECT_EQ(r.index, c.index);
        EXPECT_NEAR(r.t, c.t, 1e-12);
        ExpectPositionNear(r.point, c.point);
    }

    // A clamped end is measured in metres: 10 units east of the start is 1e-4 degree, 11.12 m.
    const auto clamped = Geometry::PolyProject(line.begin(), line.end(), DOUBLEPOSITION(-10, 0), true);
    EXPECT_NEAR(clamped.distance, 11.1226, 1e-3);

    // Reverse iteration counts segments from the end.
    const auto reversed = Geometry::PolyProject(line.rbegin(), line.rend(), DOUBLEPOSITION(50, 10), true);
    // Backwards the line runs (100,100), (100,0), (0,0), so the first forward segment is now
    // number 1. Its t counts from the other end as well, which does not show here because 0.5 is
    // the middle.
    EXPECT_EQ(reversed.index, 1u);
    EXPECT_NEAR(reversed.t, 0.5, 1e-12);

    const std::vector<LONGPOSITION> single = {{0, 0}};
    // A line without segments returns -1 for t and distance and an invalid point, whereas
    // LineProject on a zero-length segment still returns the point a. Check for this before using
    // the result.
    const auto none = Geometry::PolyProject(single.begin(), single.end(), DOUBLEPOSITION(1, 1), true);
    EXPECT_EQ(none.t, -1.0);
    EXPECT_EQ(none.distance, -1.0);
    EXPECT_EQ(none.point, DOUBLEPOSITION::Invalid);
}

TEST(Geometry, PolylineLengthSumsGreatCircles)
{
    // The trip ends where it began, so a length taken from the end points alone would be 0 instead
    // of twice the single distance.
    const std::vector<LONGPOSITION> trip = {kLondon, kParis, kLondon};
    EXPECT_NEAR(Geometry::PolylineLen(trip.begin(), trip.end()), 2 * 343652.964, 1.0);
    // A range of one point and an empty range both have length 0; the empty one must be recognised
    // before its first element is read.
    EXPECT_EQ(Geometry::PolylineLen(trip.begin(), trip.begin() + 1), 0.0);
    EXPECT_EQ(Geometry::PolylineLen(trip.end(), trip.end()), 0.0);
}

TEST(DOUBLEPOSITION, MoveByHeadingAlongGreatCircles)
{
    // The arc of one degree on the sphere of radius 6372797 m, pi * 6372797 / 180, so moving this
    // far changes a coordinate by 100000 units.
    const double oneDegree = 111226.29021;
    struct Case
    {
        const char* name;
        DOUBLEPOSITION start;
        float heading;
        double metres;
        DOUBLEPOSITION expected;
    };
    const Case cases[] = {
        {"north", {0, 0}, 0.0f, oneDegree, {0, 100000}},
        {"east on the equator", {0, 0}, 90.0f, oneDegree, {100000, 0}},
        {"south-west", {0, 0}, 225.0f, 0.0, {0, 0}},
        {"east across the meridian, not wrapped", {17990000, 0}, 90.0f, 2 * oneDegree, {18190000, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Work on a copy, as MoveByHeading changes the position it is called on.
        DOUBLEPOSITION p = c.start;
        p.MoveByHeading(Heading(c.heading), c.metres);
        // One unit of tolerance is about 1.1 m on the ground. The case across the meridian expects
        // 17990000 + 200000 = 18190000, so a caller who needs the range of +-180 degrees has to
        // wrap the result.
        EXPECT_NEAR(p.lX, c.expected.lX, 1.0);
        EXPECT_NEAR(p.lY, c.expected.lY, 1.0);
    }

    // There and back again along the same great circle.
    DOUBLEPOSITION p = kLondon.d();
    p.MoveByHeading(Heading(123.0f), 250000.0);
    // Measuring the move with HaversineDistance ties both functions to the same sphere: a radius
    // changed in one of them alone would break this check.
    const double away = Geometry::HaversineDistance(kLondon.d(), p);
    EXPECT_NEAR(away, 250000.0, 0.5);
}
