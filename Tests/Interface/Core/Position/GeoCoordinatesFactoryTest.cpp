/*
 * Converts between public coordinates in degrees and the engine's positions and rectangles in
 * units of 1e-5 degree, and checks both directions. Single positions go through the factory's
 * functions, which fill an object given by the caller; boxes go through the type linkers. Input
 * out of range must come out as the invalid or unset value of the other side, not as a value cut
 * to fit. The helpers below turn these calls into plain functions, so that each expectation fits
 * in one comparison.
 */
#include "Core/Position/GeoCoordinatesFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Morva::Position::GeoBoundingBox;
using Morva::Position::GeoCoordinates;
using Morva::Position::GeoCoordinatesFactory;

// The position is filled through a reference; for coordinates that are not valid the result is
// LONGPOSITION::Invalid.
Library::LONGPOSITION UnitsOf(const GeoCoordinates& coordinates)
{
    Library::LONGPOSITION position;
    GeoCoordinatesFactory::LONGPOSITIONFromGeo(position, coordinates);
    return position;
}

Library::LONGRECT RectOf(const GeoBoundingBox& box)
{
    return Morva::TypeLinkerTempl<GeoBoundingBox, Library::LONGRECT>()(box);
}

GeoBoundingBox BoxOf(const Library::LONGRECT& rect)
{
    return Morva::TypeLinkerTempl<Library::LONGRECT, GeoBoundingBox>()(rect);
}
}  // namespace

// Units are truncated toward zero, except a product that is a whole unit but for the doubles' rounding.
TEST(GeoCoordinatesFactoryTest, DegreesBecomeTruncatedUnits)
{
    // The expected positions list longitude before latitude, the reverse of GeoCoordinates.
    // -0.000015 is -1.5 units and becomes -1, where rounding down would give -2.
    const struct
    {
        GeoCoordinates coordinates;
        Library::LONGPOSITION expected;
    } cases[] = {
        {{48.1234567, 17.9999999}, {1799999, 4812345}},
        {{-0.000015, -0.000015}, {-1, -1}},
        {{43.73945, 7.42783}, {742783, 4373945}},  // 4373944.99... in doubles
        {{-43.73945, -7.42783}, {-742783, -4373945}},
        {{90.0, -180.0}, {-18000000, 9000000}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.coordinates.latitude << ", " << c.coordinates.longitude);
        EXPECT_EQ(UnitsOf(c.coordinates), c.expected);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 90.0000001 is 9000000.01 units and would be cut to the pole, a valid position, so the range
    // has to be checked on the degrees before they are cut.
    for (const GeoCoordinates& bad : {GeoCoordinates(), GeoCoordinates(90.0000001, 0.0), GeoCoordinates(nan, 0.0)})
        EXPECT_EQ(UnitsOf(bad), Library::LONGPOSITION::Invalid);
}

TEST(GeoCoordinatesFactoryTest, UnitsBecomeDegreesWithTheAltitudeUnset)
{
    GeoCoordinates coordinates;
    GeoCoordinatesFactory::GetFromLONGPOSITION(coordinates, {1799999, 4812345});
    EXPECT_EQ(coordinates, GeoCoordinates(48.12345, 17.99999));
    EXPECT_EQ(coordinates.altitude, GeoCoordinates::kUnset);
    // One unit beyond 180 degrees. The object still holds the previous result, so this also proves
    // that a refused position resets it to unset.
    GeoCoordinatesFactory::GetFromLONGPOSITION(coordinates, {18000001, 0});
    EXPECT_EQ(coordinates, GeoCoordinates());

    GeoCoordinatesFactory::GetFromDOUBLEPOSITION(coordinates, {18000000.0, 9000000.0});
    EXPECT_EQ(coordinates, GeoCoordinates(90.0, 180.0));
    // Positions in doubles are not cut first: half a unit too far is already refused.
    GeoCoordinatesFactory::GetFromDOUBLEPOSITION(coordinates, {18000000.5, 0.0});
    EXPECT_EQ(coordinates, GeoCoordinates());
}

TEST(GeoCoordinatesFactoryTest, EqualityIsExactAndCountsTheAltitude)
{
    EXPECT_NE(GeoCoordinates(43.7, 7.4, 10.0), GeoCoordinates(43.7, 7.4, 11.0));
    const GeoCoordinates nan(std::numeric_limits<double>::quiet_NaN(), 7.4);
    EXPECT_FALSE(nan == nan);
    // Both operators are checked, since a != that is not the exact opposite of == would go wrong
    // on NaN.
    EXPECT_TRUE(nan != nan);
}

// The derived corners take latitude and altitude from one corner given, longitude from the other.
TEST(GeoCoordinatesFactoryTest, BoxesBecomeRectanglesAcrossTheMeridian)
{
    const GeoBoundingBox box({50.0, 10.0, 3.0}, {40.0, 20.0, 4.0});
    EXPECT_EQ(box.topRight, GeoCoordinates(50.0, 20.0, 3.0));
    EXPECT_EQ(box.bottomLeft, GeoCoordinates(40.0, 10.0, 4.0));
    EXPECT_EQ(RectOf(box), Library::LONGRECT(1000000, 5000000, 2000000, 4000000));

    // The right edge is kept as 360 - 170 = 190 degrees, 19000000 units, so that right stays
    // greater than left in the engine's rectangle; the way back turns it into -170 again.
    const Library::LONGRECT fiji = RectOf(GeoBoundingBox({-15.0, 170.0}, {-20.0, -170.0}));
    EXPECT_EQ(fiji, Library::LONGRECT(17000000, -1500000, 19000000, -2000000));
    EXPECT_EQ(BoxOf(fiji), GeoBoundingBox({-15.0, 170.0}, {-20.0, -170.0}));

    // The unset box and the engine's invalid rectangle stand for each other in both directions.
    EXPECT_EQ(RectOf(GeoBoundingBox()), Library::LONGRECT::Invalid);
    EXPECT_FALSE(BoxOf(Library::LONGRECT::Invalid).IsValid());
}
