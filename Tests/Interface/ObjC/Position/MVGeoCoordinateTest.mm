#import "ObjC/Position/MVGeoBoundingBox.h"

#import <Foundation/NSArchiver.h>
#import <Foundation/NSKeyedArchiver.h>

#include "Support/ObjC/ObjCTest.h"

#include <cmath>
#include <limits>

namespace
{
using Morva::Position::GeoCoordinates;

class MVGeoCoordinateTest : public MorvaTest::ObjCTest
{
};

MVGeoCoordinate* Coordinate(double latitude, double longitude, double altitude = 0.0)
{
    return [[[MVGeoCoordinate alloc] initWithLatitude:latitude longitude:longitude altitude:altitude] autorelease];
}

TEST_F(MVGeoCoordinateTest, IsEqualWithinAHundredThousandthOfADegreeAndAMillimetre)
{
    const struct
    {
        double latitude, longitude, altitude;
        bool equal;
    } cases[] = {
        // 10.00001 - 10 is a little less than 0.00001 in doubles: equal.
        {10.000001, 20.0, 100.0, true},
        {10.00001, 20.0, 100.0, true},
        {10.000011, 20.0, 100.0, false},
        {10.0, 19.999991, 100.0, true},
        {10.0, 20.000011, 100.0, false},
        {10.0, 20.0, 100.0009, true},
        {10.0, 20.0, 100.001, false},
        {std::nan(""), 20.0, 100.0, false},
    };
    MVGeoCoordinate* const reference = Coordinate(10.0, 20.0, 100.0);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.latitude << ", " << c.longitude << ", " << c.altitude);
        EXPECT_EQ(c.equal, static_cast<bool>([reference isEqual:Coordinate(c.latitude, c.longitude, c.altitude)]));
    }
    EXPECT_FALSE([reference isEqual:nil]);
    EXPECT_FALSE([reference isEqual:[[NSObject new] autorelease]]);
}

// The engine's positions have heights from the fix; its map points have none.
TEST_F(MVGeoCoordinateTest, CrossesToTheEngineWithoutItsAltitudeAndBackWithTheEngines)
{
    MVGeoCoordinate* const coordinate = Coordinate(43.7384, 7.4246, 55.0);
    const GeoCoordinates sdk = [coordinate sdkCoordinate];
    EXPECT_EQ(43.7384, sdk.latitude);
    EXPECT_EQ(7.4246, sdk.longitude);
    EXPECT_EQ(GeoCoordinates::kUnset, sdk.altitude);

    MVGeoCoordinate* const back =
        [[[MVGeoCoordinate alloc] initWithSdkCoordinate:GeoCoordinates(43.7384, 7.4246, 55.0)] autorelease];
    EXPECT_EQ(55.0, [back altitude]);
    MVGeoCoordinate* const ground =
        [[[MVGeoCoordinate alloc] initWithSdkCoordinate:GeoCoordinates(43.7384, 7.4246)] autorelease];
    EXPECT_EQ(0.0, [ground altitude]);
    MVGeoCoordinate* const plain = [[MVGeoCoordinate new] autorelease];
    EXPECT_EQ(0.0, [plain latitude]);
    EXPECT_EQ(0.0, [plain longitude]);
    EXPECT_EQ(0.0, [plain altitude]);
}

// Each part truncated, also where the product leaves 64 bits.
TEST_F(MVGeoCoordinateTest, HashesItsScaledParts)
{
    EXPECT_EQ(static_cast<NSUInteger>(1000000 ^ 2000000 ^ 0), [Coordinate(10.0, 20.0) hash]);
    EXPECT_EQ(static_cast<NSUInteger>(-1000000 ^ 2000000 ^ 10000000), [Coordinate(-10.0, 20.0, 100.0) hash]);
    EXPECT_EQ(static_cast<NSUInteger>(2000000), [Coordinate(std::numeric_limits<double>::max(), 20.0) hash]);
}

TEST_F(MVGeoCoordinateTest, CopiesAndCodesItsValues)
{
    MVGeoBoundingBox* const box = [[[MVGeoBoundingBox alloc] initWithBottomLeft:Coordinate(10.0, 40.0, 1.5)
                                                                       topRight:Coordinate(20.0, 50.0)] autorelease];
    MVGeoBoundingBox* const copy = [[box copy] autorelease];
    EXPECT_NE(copy, box);
    EXPECT_TRUE([copy isEqual:box]);

    MVGeoBoundingBox* const decoded =
        [NSKeyedUnarchiver unarchiveObjectWithData:[NSKeyedArchiver archivedDataWithRootObject:box]];
    ASSERT_NE(nil, decoded);
    EXPECT_TRUE([decoded isEqual:box]);
    EXPECT_EQ(1.5, [[decoded bottomLeft] altitude]);
    EXPECT_EQ(50.0, [[decoded topRight] longitude]);
}

TEST_F(MVGeoCoordinateTest, BoxCrossesToTheEngineByItsCorners)
{
    MVGeoBoundingBox* const harbour = [[[MVGeoBoundingBox alloc] initWithBottomLeft:Coordinate(43.72, 7.40)
                                                                           topRight:Coordinate(43.75, 7.44)]
        autorelease];
    const Morva::Position::GeoBoundingBox sdk = [harbour sdkBoundingBox];
    EXPECT_EQ(GeoCoordinates(43.75, 7.40), sdk.topLeft);
    EXPECT_EQ(GeoCoordinates(43.75, 7.44), sdk.topRight);
    EXPECT_EQ(GeoCoordinates(43.72, 7.40), sdk.bottomLeft);
    EXPECT_EQ(GeoCoordinates(43.72, 7.44), sdk.bottomRight);
    EXPECT_TRUE([[[[MVGeoBoundingBox alloc] initWithSdkBoundingBox:sdk] autorelease] isEqual:harbour]);

    // A missing corner is none, not latitude 0, longitude 0: the box is no valid one.
    MVGeoBoundingBox* const half =
        [[[MVGeoBoundingBox alloc] initWithBottomLeft:nil topRight:Coordinate(1.0, 2.0)] autorelease];
    EXPECT_FALSE([half sdkBoundingBox].IsValid());
}

// Whole metres, truncated; nil, like a coordinate that is no valid one, is 0 metres away (not the distance to
// latitude 0, longitude 0).
TEST_F(MVGeoCoordinateTest, DistancesAreWholeMetresOfTheEnginesGreatCircle)
{
    MVGeoCoordinate* const monaco = Coordinate(43.7384, 7.4246, 50.0);
    EXPECT_EQ(0u, [monaco distanceToGeoCoordinate:monaco]);
    EXPECT_EQ(111226u, [Coordinate(10.0, 20.0) distanceToGeoCoordinate:Coordinate(11.0, 20.0)]);  // 111226.3 m
    MVGeoCoordinate* const others[] = {Coordinate(43.7311, 7.4197), Coordinate(-33.8688, 151.2093)};
    for (MVGeoCoordinate* other : others)
        EXPECT_EQ(static_cast<NSUInteger>([monaco sdkCoordinate].DistanceTo([other sdkCoordinate])),
                  [monaco distanceToGeoCoordinate:other]);
    EXPECT_EQ(0u, [monaco distanceToGeoCoordinate:nil]);
    EXPECT_EQ(0u, [Coordinate(95.0, 0.0) distanceToGeoCoordinate:monaco]);
}

MVGeoBoundingBox* Box(double left, double top, double right, double bottom)
{
    return [[[MVGeoBoundingBox alloc] initWithBottomLeft:Coordinate(bottom, left)
                                                topRight:Coordinate(top, right)] autorelease];
}

// The operations of the engine's boxes, each result a new box or nil where it is none.
TEST_F(MVGeoCoordinateTest, BoxOperationsGiveNewBoxesOrNil)
{
    MVGeoBoundingBox* const box = Box(10, 50, 20, 40);
    EXPECT_TRUE([[box intersectionWithGeoBoundingBox:Box(15, 45, 25, 35)] isEqual:Box(15, 45, 20, 40)]);
    EXPECT_EQ(nil, [box intersectionWithGeoBoundingBox:Box(30, 50, 40, 40)]);
    EXPECT_TRUE([[box unionWithGeoBoundingBox:Box(30, 50, 40, 40)] isEqual:Box(10, 50, 40, 40)]);
    EXPECT_TRUE([[box offsetWithGeoCoordinate:Coordinate(1.0, 2.0)] isEqual:Box(12, 51, 22, 41)]);

    MVGeoBoundingBox* const same = [box scale:1.0];
    EXPECT_NE(same, box);
    EXPECT_TRUE([same isEqual:box]);
    EXPECT_TRUE([[box scale:2.0] isEqual:Box(5, 55, 25, 35)]);
    EXPECT_EQ(nil, [box scale:-1.0]);
    EXPECT_EQ(nil, [box scale:std::nan("")]);
    MVGeoBoundingBox* const unset = [[[MVGeoBoundingBox alloc]
        initWithSdkBoundingBox:Morva::Position::GeoBoundingBox()] autorelease];
    EXPECT_EQ(nil, [unset scale:1.0]);
    EXPECT_EQ(nil, [unset offsetWithGeoCoordinate:Coordinate(1.0, 1.0)]);
    EXPECT_EQ(nil, [unset intersectionWithGeoBoundingBox:box]);

    EXPECT_TRUE([box containsGeoCoordinate:Coordinate(45.0, 15.0)]);
    EXPECT_TRUE([box containsGeoCoordinate:Coordinate(50.0, 10.0)]);
    EXPECT_FALSE([box containsGeoCoordinate:Coordinate(45.0, 25.0)]);
    EXPECT_TRUE([box containsGeoBoundingBox:box]);
    EXPECT_TRUE([box containsGeoBoundingBox:Box(12, 48, 14, 46)]);
    EXPECT_FALSE([Box(12, 48, 14, 46) containsGeoBoundingBox:box]);
    EXPECT_FALSE([unset containsGeoBoundingBox:unset]);
    EXPECT_FALSE([unset containsGeoCoordinate:Coordinate(0.0, 0.0)]);
}

// A nil argument is no box or coordinate, not the one at latitude 0, longitude 0: a box over the origin contains
// neither and meets nil nowhere, and a union with nil is the box itself.
TEST_F(MVGeoCoordinateTest, ANilArgumentIsNone)
{
    MVGeoBoundingBox* const overOrigin = Box(-1, 1, 1, -1);
    EXPECT_FALSE([overOrigin containsGeoCoordinate:nil]);
    EXPECT_FALSE([overOrigin containsGeoBoundingBox:nil]);
    EXPECT_EQ(nil, [overOrigin offsetWithGeoCoordinate:nil]);
    EXPECT_EQ(nil, [overOrigin intersectionWithGeoBoundingBox:nil]);
    EXPECT_TRUE([[Box(1, 2, 3, 1) unionWithGeoBoundingBox:nil] isEqual:Box(1, 2, 3, 1)]);
}
}  // namespace
