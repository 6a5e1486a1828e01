#import "ObjC/Position/MVPosition.h"
#import "ObjC/Navigation/Warnings/MVPositionInfo+Street.h"

#include "Support/ObjC/ObjCTest.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
using Morva::Position::GeoCoordinates;
using Morva::Position::GeoPosition;
using MorvaTest::Text;

class MVPositionTest : public MorvaTest::ObjCTest
{
};

MVGeoCoordinate* Coordinate(double latitude, double longitude, double altitude = 0.0)
{
    return [[[MVGeoCoordinate alloc] initWithLatitude:latitude longitude:longitude altitude:altitude] autorelease];
}

MVPosition* Position(MVGeoCoordinate* coordinate, double speed, double course = 90.0)
{
    return [[[MVPosition alloc] initWithCoordinate:coordinate
                                  latitudeAccuracy:3.0
                                 longitudeAccuracy:4.0
                                  altitudeAccuracy:5.0
                                             speed:speed
                                            course:course] autorelease];
}

// To the engine without the coordinate's altitude, back with the fix's; a position without a coordinate has none (it
// is not at 0, 0).
TEST_F(MVPositionTest, CrossesToTheEngineAndBack)
{
    const GeoPosition sdk = [Position(Coordinate(43.7384, 7.4246, 60.0), 36.0) sdkCoordinate];
    EXPECT_EQ(sdk.coordinates, GeoCoordinates(43.7384, 7.4246));
    EXPECT_EQ(sdk.latitudeAccuracy, 3.0);
    EXPECT_EQ(sdk.longitudeAccuracy, 4.0);
    EXPECT_EQ(sdk.altitudeAccuracy, 5.0);
    EXPECT_EQ(sdk.speed, 36.0);
    EXPECT_EQ(sdk.course, 90.0);
    EXPECT_EQ([Position(nil, 0.0) sdkCoordinate].coordinates, GeoCoordinates());

    GeoPosition engine(GeoCoordinates(48.1, 17.1, 250.0), 72.0, 180.0);
    engine.longitudeAccuracy = 8.0;
    MVPosition* const back = [[[MVPosition alloc] initWithSdkPosition:engine] autorelease];
    EXPECT_EQ([[back coordinate] latitude], 48.1);
    EXPECT_EQ([[back coordinate] altitude], 250.0);
    EXPECT_EQ([back longitudeAccuracy], 8.0);
    EXPECT_EQ([back latitudeAccuracy], 0.0);
    EXPECT_EQ([back speed], 72.0);
    EXPECT_EQ([back course], 180.0);
}

TEST_F(MVPositionTest, IsEqualWithinAHundredThousandthOfEachValue)
{
    MVPosition* const reference = Position(Coordinate(10.0, 20.0), 50.0);
    EXPECT_TRUE([reference isEqual:Position(Coordinate(10.000001, 20.0), 50.000009)]);
    EXPECT_FALSE([reference isEqual:Position(Coordinate(10.0, 20.0), 50.00002)]);
    EXPECT_FALSE([reference isEqual:Position(Coordinate(10.0, 20.0), 50.0, 90.1)]);
    EXPECT_FALSE([reference isEqual:Position(Coordinate(10.1, 20.0), 50.0)]);
    EXPECT_FALSE([reference isEqual:Position(Coordinate(10.0, 20.0), std::nan(""))]);
    EXPECT_FALSE([reference isEqual:Coordinate(10.0, 20.0)]);
    EXPECT_TRUE([reference isEqual:reference]);

    // The coordinate's hash and the plain values truncated, whatever their size.
    EXPECT_EQ([reference hash], [Coordinate(10.0, 20.0) hash] ^ static_cast<NSUInteger>(3 ^ 4 ^ 5 ^ 50 ^ 90));
    EXPECT_EQ([Position(Coordinate(10.0, 20.0), std::numeric_limits<double>::max()) hash],
              [Coordinate(10.0, 20.0) hash] ^ static_cast<NSUInteger>(3 ^ 4 ^ 5 ^ 0 ^ 90));
}

TEST_F(MVPositionTest, DescribesTheSpeedWithThreeDecimalsInKmh)
{
    EXPECT_EQ(Text([Position(Coordinate(1.0, 2.0), 36.12345) debugDescription]),
              "\nCoordinate: {\nLatitude: 1.000000\nLongitude: 2.000000\nAltitude: 0.000000\n}\n"
              "LatitudeAccuracy: 3.000000\nLongitudeAccuracy: 4.000000\nAltitudeAccuracy: 5.000000\n"
              "Speed: 36.123km/h\nCourse: 90.000000\n");
}

// The engine's road classes 1 to 6 by their names, 7 none, any other the first class.
TEST_F(MVPositionTest, RoadClassesBecomeRoadTypes)
{
    const struct
    {
        int roadClass;
        MVRoadType type;
        const char* name;
    } cases[] = {
        {0, MVRoadTypeClass0, "MVRoadTypeClass0"},   {1, MVRoadTypeClass1, "MVRoadTypeClass1"},
        {4, MVRoadTypeClass4, "MVRoadTypeClass4"},   {5, MVRoadTypeFerries, "MVRoadTypeFerries"},
        {6, MVRoadTypeRailway, "MVRoadTypeRailway"}, {7, MVRoadTypeNone, "MVRoadTypeNone"},
        {8, MVRoadTypeClass0, "MVRoadTypeClass0"},   {-1, MVRoadTypeClass0, "MVRoadTypeClass0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.roadClass);
        EXPECT_EQ([MVPositionInfo roadTypeFromSdkRoadClass:c.roadClass], c.type);
        EXPECT_EQ(Text([MVPositionInfo roadTypeToString:[MVPositionInfo roadTypeFromSdkRoadClass:c.roadClass]]),
                  c.name);
    }
    EXPECT_EQ(Text([MVPositionInfo roadTypeToString:static_cast<MVRoadType>(9)]), "Unknown MVRoadType 9");
}

// Navigation's current street: its texts as they are (one that is not UTF-8 as nil), its coordinate as it is.
TEST_F(MVPositionTest, TheCurrentStreetBecomesPositionInformation)
{
    Morva::Navigation::StreetInfo street;
    street.coordinate = GeoCoordinates(43.7384, 7.4246, 40.0);
    street.country = "MC";
    street.city = "Monaco";
    street.roadNumber = "D6007";
    street.area = "Monte-Carlo";
    street.street = "Boulevard Albert 1er";
    street.numberLeft = "1";
    street.numberRight = "\xff\xfe";
    street.roadClass = Morva::Navigation::RoadClass::Ferries;
    MVPositionInfo* const info = [[[MVPositionInfo alloc] initWithStreetInfo:street] autorelease];
    EXPECT_EQ([[info coordinate] latitude], 43.7384);
    EXPECT_EQ([[info coordinate] altitude], 40.0);
    EXPECT_EQ(Text([info street]), "Boulevard Albert 1er");
    EXPECT_EQ([info numberRight], nil);
    EXPECT_EQ([info roadType], MVRoadTypeFerries);
    EXPECT_EQ(Text([info debugDescription]),
              "\nCoordinate: {\nLatitude: 43.738400\nLongitude: 7.424600\nAltitude: 40.000000\n}\nCountry: MC\n"
              "City: Monaco\nRoadNumber: D6007\nArea: Monte-Carlo\nStreet: Boulevard Albert 1er\nNumberLeft: 1\n"
              "NumberRight: (null)\nRoadType: MVRoadTypeFerries\n");
}
}  // namespace
