// The operations of the public box and the distance of the public coordinate, over the engine's rectangle of 1e-5
// degree units.
#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinatesFactory.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{
using Morva::Position::GeoBoundingBox;
using Morva::Position::GeoCoordinates;

// NaN compares unequal even to itself, so results made from it are checked through IsValid() or as
// engine rectangles.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Left, top, right, bottom in degrees.
GeoBoundingBox Box(double left, double top, double right, double bottom)
{
    // Longitude comes first here, unlike in GeoCoordinates, which takes the latitude first:
    // Box(10, 50, 20, 40) has its top left corner at GeoCoordinates(50, 10).
    return GeoBoundingBox(left, top, right, bottom);
}

// Results that went through arithmetic are compared as engine rectangles, in whole units, so that
// rounding in the last digits of a double does not count as a difference.
Library::LONGRECT RectOf(const GeoBoundingBox& box)
{
    return Morva::TypeLinkerTempl<GeoBoundingBox, Library::LONGRECT>()(box);
}

// The spherical earth the engine measures on, by the haversine formula (the engine uses the law of cosines).
double Haversine(const GeoCoordinates& a, const GeoCoordinates& b)
{
    // In metres, and the same radius from which the length of one degree is worked out in the
    // distance test.
    constexpr double kRadius = 6372797.0;
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    const double dLatitude = radians(b.latitude - a.latitude);
    const double dLongitude = radians(b.longitude - a.longitude);
    // The squared sine of half the longitude difference repeats every 360 degrees, so 179.5 to
    // -179.5 (a difference of -359) gives the same value as one degree, with no special case for
    // the meridian.
    const double h = std::pow(std::sin(dLatitude / 2), 2) + std::cos(radians(a.latitude)) *
                                                                std::cos(radians(b.latitude)) *
                                                                std::pow(std::sin(dLongitude / 2), 2);
    return 2.0 * kRadius * std::asin(std::sqrt(h));
}
}  // namespace

// Each corner combines one horizontal and one vertical edge. Four edges carry no altitude, so the
// corners must have it unset rather than 0.
TEST(GeoBoxOperationsTest, FourEdgesMakeTheBoxOfTheirCorners)
{
    const GeoBoundingBox box = Box(10.0, 50.0, 20.0, 40.0);
    EXPECT_EQ(box.topLeft, GeoCoordinates(50.0, 10.0));
    EXPECT_EQ(box.topRight, GeoCoordinates(50.0, 20.0));
    EXPECT_EQ(box.bottomLeft, GeoCoordinates(40.0, 10.0));
    EXPECT_EQ(box.bottomRight, GeoCoordinates(40.0, 20.0));
    EXPECT_EQ(box.topRight.altitude, GeoCoordinates::kUnset);
    // LONGRECT lists left, top, right, bottom in units of 1e-5 degree: 10.0 degrees becomes
    // 1000000.
    EXPECT_EQ(RectOf(box), Library::LONGRECT(1000000, 5000000, 2000000, 4000000));
}

// Fiji's box runs east from 170 to -170 degrees, across the 180th meridian.
TEST(GeoBoxOperationsTest, IntersectionAndUnionTakeTheShortWayRound)
{
    // The union is one box and takes in the gap: 10 to 20 and 30 to 40 give 10 to 40. For 175 to
    // 179 and -179 to -175 it must run ten degrees over the meridian, not 350 the other way. A
    // disjoint pair has the unset box as its intersection.
    const struct
    {
        const char* name;
        GeoBoundingBox a, b;
        GeoBoundingBox intersection, unionOf;
    } cases[] = {
        {"overlapping", Box(10, 50, 20, 40), Box(15, 45, 25, 35), Box(15, 45, 20, 40), Box(10, 50, 25, 35)},
        {"one inside the other", Box(10, 50, 20, 40), Box(12, 48, 14, 46), Box(12, 48, 14, 46), Box(10, 50, 20, 40)},
        {"across the meridian", Box(170, -15, -170, -20), Box(175, -10, 179, -18), Box(175, -15, 179, -18),
         Box(170, -10, -170, -20)},
        {"disjoint", Box(10, 50, 20, 40), Box(30, 50, 40, 40), GeoBoundingBox(), Box(10, 50, 40, 40)},
        {"disjoint on both sides of the meridian", Box(175, 10, 179, 0), Box(-179, 10, -175, 0), GeoBoundingBox(),
         Box(175, 10, -175, 0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Intersection(c.b), c.intersection);
        EXPECT_EQ(c.a.Intersection(c.b).IsValid(), c.intersection.IsValid());
        // Ties the yes-or-no question to the computed intersection, so that the two cannot come to
        // differ.
        EXPECT_EQ(c.a.IntersectsGeoBoundingBox(c.b), c.intersection.IsValid());
        const GeoBoundingBox both = c.a.Union(c.b);
        EXPECT_EQ(both, c.unionOf);
        EXPECT_TRUE(both.ContainsCoordinate(c.a.topLeft) && both.ContainsCoordinate(c.b.bottomRight));
    }
}

// A box that is not valid is the engine's rectangle (1, -1, -1, 1), which spans all but two units of the turn, and
// so is a box whose north edge lies south of its south edge: each must meet nothing, contain nothing and be contained
// by nothing, though a union still takes the other box.
TEST(GeoBoxOperationsTest, ABoxThatIsNotValidMeetsNothing)
{
    // Holds (0, 0), the point used below, and lies within the longitudes and latitudes that a
    // carelessly read reversed box would seem to span.
    const GeoBoundingBox equator = Box(-1, 1, 1, -1);
    const GeoBoundingBox unset;
    const GeoBoundingBox reversed = Box(1, -1, -1, 1);
    EXPECT_FALSE(unset.IsValid());
    // IsValid() looks at the corners, not at their order, so it does not tell that the operations
    // below will treat this box like the unset one.
    EXPECT_TRUE(reversed.IsValid());  // four valid corners
    for (const GeoBoundingBox& bad : {unset, reversed, Box(kNaN, 1, 1, -1)})
    {
        EXPECT_FALSE(bad.IntersectsGeoBoundingBox(equator));
        EXPECT_FALSE(equator.IntersectsGeoBoundingBox(bad));
        EXPECT_FALSE(bad.Intersection(equator).IsValid());
        EXPECT_FALSE(equator.Intersection(bad).IsValid());
        EXPECT_FALSE(bad.ContainsCoordinate({0.0, 0.0}));
        // Not even itself: an equal rectangle is no reason for a box that is not valid to count as
        // contained.
        EXPECT_FALSE(bad.ContainsBoundingBox(bad));
        EXPECT_FALSE(equator.ContainsBoundingBox(bad));
        EXPECT_FALSE(bad.ContainsBoundingBox(equator));
        EXPECT_FALSE(bad.Scale(2.0).IsValid());
        EXPECT_FALSE(bad.Offset({1.0, 1.0}).IsValid());
        // Both orders give the good box unchanged, so a union can be built up starting from an
        // unset box.
        EXPECT_EQ(bad.Union(equator), equator);
        EXPECT_EQ(equator.Union(bad), equator);
    }
    // With no valid box on either side there is nothing to take, and the result stays not valid.
    EXPECT_FALSE(unset.Union(unset).IsValid());
    // The box asked is the whole world, so a refusal comes from the coordinate itself: unset, NaN,
    // or half a degree beyond 180.
    for (const GeoCoordinates& bad : {GeoCoordinates(), GeoCoordinates(kNaN, 0.0), GeoCoordinates(0.0, 180.5)})
        EXPECT_FALSE(Box(-180, 90, 180, -90).ContainsCoordinate(bad));
}

TEST(GeoBoxOperationsTest, ContainsTestsIncludeTheEdges)
{
    // Cutting to units works differently at the two edges. 50.000009 is 5000000.9 units, cut to
    // 5000000, the north edge, and so inside; 39.999999 is 3999999.9, cut to 3999999, one unit
    // south of the edge at 4000000, and so outside.
    const GeoBoundingBox box = Box(10, 50, 20, 40);
    const struct
    {
        GeoCoordinates point;
        bool inside;
    } points[] = {
        {{45.0, 15.0}, true},     {{50.0, 10.0}, true},       {{40.0, 20.0}, true},      {{50.00001, 15.0}, false},
        {{45.0, 9.99999}, false}, {{39.999999, 15.0}, false}, {{50.000009, 15.0}, true},  // truncated
    };
    for (const auto& p : points)
    {
        SCOPED_TRACE(testing::Message() << p.point.latitude << ", " << p.point.longitude);
        EXPECT_EQ(box.ContainsCoordinate(p.point), p.inside);
    }
    EXPECT_TRUE(Box(170, -15, -170, -20).ContainsCoordinate({-17.0, 179.5}));
    EXPECT_TRUE(Box(170, -15, -170, -20).ContainsCoordinate({-17.0, -175.0}));
    // 0 lies between -170 and 170 as a number but not on the box's way east from 170 to -170.
    EXPECT_FALSE(Box(170, -15, -170, -20).ContainsCoordinate({-17.0, 0.0}));

    EXPECT_TRUE(box.ContainsBoundingBox(box));
    EXPECT_TRUE(box.ContainsBoundingBox(Box(12, 48, 14, 46)));
    EXPECT_FALSE(Box(12, 48, 14, 46).ContainsBoundingBox(box));
    // This box overlaps but reaches up to 55, beyond the north edge at 50: containing asks for the
    // whole of the other box.
    EXPECT_FALSE(box.ContainsBoundingBox(Box(15, 55, 18, 45)));
}

// The centre is (45, 15) and the half sides are 5 degrees. Factor 2 makes them 10, giving 5 to 25
// east and 35 to 55 north; factor 0.5 makes them 2.5.
TEST(GeoBoxOperationsTest, ScaleKeepsTheCentreAndHoldsToTheWorld)
{
    const GeoBoundingBox box = Box(10, 50, 20, 40);
    // Factor 0 must still leave a box one unit wide and high. 1e300 does not fit into a float and
    // must end at the world's edges just as 1e3 does, while a negative or NaN factor gives a box
    // that is not valid.
    const struct
    {
        const char* name;
        double factor;
        GeoBoundingBox expected;
    } cases[] = {
        {"one", 1.0, box},
        {"double", 2.0, Box(5, 55, 25, 35)},
        {"half", 0.5, Box(12.5, 47.5, 17.5, 42.5)},
        {"none: one unit", 0.0, Box(15, 45.00001, 15.00001, 45)},
        {"wider than the world", 1e3, Box(-180, 90, 180, -90)},
        {"beyond single precision", 1e300, Box(-180, 90, 180, -90)},
        {"negative", -2.0, GeoBoundingBox()},
        {"not a number", kNaN, GeoBoundingBox()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RectOf(box.Scale(c.factor)), RectOf(c.expected));
    }
}

// The delta is a coordinate, so its latitude comes first: {1.0, 2.0} moves a box one degree north
// and two east, from 10..20 to 12..22.
TEST(GeoBoxOperationsTest, OffsetWrapsLongitudesAndHoldsLatitudes)
{
    // Longitudes wrap: 178 + 5 = 183 becomes -177, while exactly 180 stays 180. Latitudes stop at
    // the pole edge by edge: 85 + 10 and 80 + 10 both end at 90, so that box keeps its width and
    // loses its height.
    const struct
    {
        const char* name;
        GeoBoundingBox box;
        GeoCoordinates delta;
        GeoBoundingBox expected;
    } cases[] = {
        {"north-east", Box(10, 50, 20, 40), {1.0, 2.0}, Box(12, 51, 22, 41)},
        {"south-west", Box(10, 50, 20, 40), {-1.5, -2.5}, Box(7.5, 48.5, 17.5, 38.5)},
        {"onto the meridian", Box(170, 10, 175, 0), {0.0, 10.0}, Box(180, 10, -175, 0)},
        {"across the meridian", Box(170, 10, 178, 0), {0.0, 5.0}, Box(175, 10, -177, 0)},
        {"past the pole", Box(10, 85, 20, 80), {10.0, 0.0}, Box(10, 90, 20, 90)},
        {"by an unset delta", Box(10, 50, 20, 40), GeoCoordinates(), GeoBoundingBox()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RectOf(c.box.Offset(c.delta)), RectOf(c.expected));
    }
}

TEST(GeoBoxOperationsTest, DistancesAreGreatCirclesOnTheEnginesEarth)
{
    const GeoCoordinates monaco(43.7384, 7.4246, 50.0);
    // Exactly zero, not nearly: by the law of cosines, rounding may move the cosine of equal
    // points off 1 and yield a small distance or NaN.
    EXPECT_EQ(monaco.DistanceTo(monaco), 0.0);
    EXPECT_EQ(monaco.DistanceTo({43.7384, 7.4246, 900.0}), 0.0);  // the altitude plays no part
    const double degree = 6372797.0 * std::numbers::pi / 180.0;   // 111226.3 m
    EXPECT_NEAR(GeoCoordinates(10.0, 20.0).DistanceTo({11.0, 20.0}), degree, 1e-3);
    // One degree of longitude on the equator, taken across the meridian and not the 359 degrees
    // round the other way.
    EXPECT_NEAR(GeoCoordinates(0.0, 179.5).DistanceTo({0.0, -179.5}), degree, 1e-3);
    // From a neighbouring point a few hundred metres off to one almost opposite Monaco on the
    // globe, as the law of cosines is least exact at these two extremes.
    const GeoCoordinates others[] = {{43.7311, 7.4197}, {48.8566, 2.3522}, {-33.8688, 151.2093}, {-43.7384, -172.5}};
    for (const GeoCoordinates& other : others)
    {
        SCOPED_TRACE(testing::Message() << other.latitude << ", " << other.longitude);
        // The tolerance grows with the distance, a metre in 1000 km, and the added millimetre
        // keeps it usable for short ones.
        EXPECT_NEAR(monaco.DistanceTo(other), Haversine(monaco, other), 1e-6 * Haversine(monaco, other) + 1e-3);
        EXPECT_DOUBLE_EQ(monaco.DistanceTo(other), other.DistanceTo(monaco));
    }

    // Created this late so that the count covers the two calls below. They return 0.0, which is
    // also the distance of equal points, so it is the logged error that sets them apart.
    CLogCapture log;
    EXPECT_EQ(monaco.DistanceTo(GeoCoordinates()), 0.0);
    EXPECT_EQ(GeoCoordinates(91.0, 0.0).DistanceTo(monaco), 0.0);
    EXPECT_EQ(log.Count("E EuclideanDistance invalid point"), 2u);
}
