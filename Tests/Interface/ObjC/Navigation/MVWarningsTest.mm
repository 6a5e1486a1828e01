#import "ObjC/Navigation/Warnings/MVHighwayExit.h"
#import "ObjC/Navigation/Warnings/MVOnRouteInfo.h"
#import "ObjC/Navigation/Warnings/MVRadar.h"
#import "ObjC/Navigation/Warnings/MVRailwayCrossing.h"
#import "ObjC/Navigation/Warnings/MVSharpCurve.h"
#import "ObjC/Navigation/Warnings/MVSpeedLimit.h"

#include "Support/ObjC/ObjCTest.h"

#include <cstdint>
#include <string>

namespace
{
using Morva::Navigation::ERadarType;
using Morva::Navigation::RadarInfo;
using Morva::Navigation::SpeedLimitInfo;
using Morva::Position::GeoCoordinates;
using MorvaTest::Text;

class MVWarningsTest : public MorvaTest::ObjCTest
{
};

RadarInfo Radar(ERadarType type, int32_t distance, int32_t id = 17)
{
    RadarInfo radar;
    radar.type = type;
    radar.position = GeoCoordinates(43.74, 7.43);
    radar.distance = distance;
    radar.id = id;
    return radar;
}

MVRadar* Made(const RadarInfo& radar)
{
    return [[[MVRadar alloc] initWithRadar:radar] autorelease];
}

MVSpeedLimit* Made(const SpeedLimitInfo& limit)
{
    return [[[MVSpeedLimit alloc] initWithSpeedLimit:limit] autorelease];
}

// The public camera kinds less one; None and numbers beyond raise, naming the kind.
TEST_F(MVWarningsTest, RadarTypesAreThePublicKindsLessOne)
{
    const struct
    {
        ERadarType type;
        MVRadarType expected;
        const char* name;
    } cases[] = {
        {ERadarType::RadarStaticSpeed, MVRadarTypeRadarStaticSpeed, "MVRadarTypeRadarStaticSpeed"},
        {ERadarType::DangerousPlaceRoadConstruction, MVRadarTypeDangerousPlaceRoadConstruction,
         "MVRadarTypeDangerousPlaceRoadConstruction"},
        {ERadarType::Unspecified, MVRadarTypeUnspecified, "MVRadarTypeUnspecified"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ([MVRadar radarTypeFromSdkType:static_cast<int32_t>(c.type)], c.expected);
        EXPECT_EQ(Text([MVRadar radarTypeToString:c.expected]), c.name);
    }
    EXPECT_EQ(MVRadarTypeDangerousPlaceRoadConstruction, 14);
    EXPECT_EQ(MVRadarTypeUnspecified, 49);
    const MorvaTest::Raised none = MorvaTest::CatchRaised([] { [MVRadar radarTypeFromSdkType:0]; });
    EXPECT_EQ(none.name, "NSInternalInconsistencyException");
    EXPECT_EQ(none.reason, "Unsupported value to convert - Morva::Navigation::ERadarType::None");
    EXPECT_EQ(MorvaTest::CatchRaised([] { [MVRadar radarTypeFromSdkType:51]; }).reason,
              "Unsupported value to convert - Morva::Navigation::ERadarType::51");
    EXPECT_EQ(MorvaTest::CatchRaised([] { Made(Radar(ERadarType::None, 10)); }).reason,
              "Unsupported value to convert - Morva::Navigation::ERadarType::None");
    EXPECT_EQ(Text([MVRadar radarTypeToString:50]), "Unknown MVRadarType 50");
}

// Warnings are equal at equal positions whatever their distances, cameras also by kind and id, curves by side; a
// negative distance is widened with its sign.
TEST_F(MVWarningsTest, WarningsAreEqualWhereTheyAre)
{
    MVRadar* const near = Made(Radar(ERadarType::RadarMobileSpeed, 120));
    EXPECT_TRUE([near isEqual:Made(Radar(ERadarType::RadarMobileSpeed, 900))]);
    EXPECT_FALSE([near isEqual:Made(Radar(ERadarType::RadarFake, 120))]);
    EXPECT_FALSE([near isEqual:Made(Radar(ERadarType::RadarMobileSpeed, 120, 18))]);
    EXPECT_EQ([Made(Radar(ERadarType::RadarMobileSpeed, -1)) distance], 18446744073709551615u);
    EXPECT_EQ([near radarId], 17);
    EXPECT_EQ(Text([near debugDescription]),
              "\nDistance: 120m\nPosition: {\nLatitude: 43.740000\nLongitude: 7.430000\nAltitude: 0.000000\n}\n"
              "RadarType: MVRadarTypeRadarMobileSpeed\n, RadarId: 17\n");

    MVWarning* const nowhere = [[MVWarning new] autorelease];
    EXPECT_TRUE([nowhere isEqual:[[MVWarning new] autorelease]]);
    EXPECT_FALSE([nowhere isEqual:nil]);
    Morva::Navigation::RailwayInfo railway;
    railway.position = GeoCoordinates(43.74, 7.43);
    railway.distance = 50;
    MVRailwayCrossing* const crossing = [[[MVRailwayCrossing alloc] initWithRailway:railway] autorelease];
    EXPECT_FALSE([crossing isEqual:near]);
    EXPECT_EQ([crossing distance], 50u);

    Morva::Navigation::TurnInfo turn;
    turn.position = GeoCoordinates(43.74, 7.43);
    turn.direction = Morva::Navigation::TurnInfo::EDirection::Right;
    turn.speed = 30.0;
    turn.angle = 95.5;
    MVSharpCurve* const right = [[[MVSharpCurve alloc] initWithTurnInfo:turn] autorelease];
    turn.speed = 50.0;
    EXPECT_TRUE([right isEqual:[[[MVSharpCurve alloc] initWithTurnInfo:turn] autorelease]]);
    turn.direction = static_cast<Morva::Navigation::TurnInfo::EDirection>(2);
    MVSharpCurve* const odd = [[[MVSharpCurve alloc] initWithTurnInfo:turn] autorelease];
    EXPECT_EQ([odd direction], MVSharpCurveDirectionLeft);
    EXPECT_FALSE([right isEqual:odd]);
    EXPECT_NE(Text([right debugDescription])
                  .find("Speed: 30.000km/h\nDirection: MVSharpCurveDirectionRight\n"
                        "Angle: 95.500\n"),
              std::string::npos);
}

TEST_F(MVWarningsTest, AnExitsTextsThatAreNotUtf8AreNil)
{
    Morva::Navigation::HighwayExitInfo exit;
    exit.position = GeoCoordinates(43.74, 7.43);
    exit.distance = 800;
    exit.exitName = "Monaco";
    exit.exitNumber = "\xff";
    MVHighwayExit* const made = [[[MVHighwayExit alloc] initWithHighwayInfo:exit] autorelease];
    EXPECT_EQ(Text([made exitName]), "Monaco");
    EXPECT_EQ([made exitNumber], nil);
    EXPECT_NE(Text([made debugDescription]).find("ExitName: Monaco\nExitNumber: (null)\n"), std::string::npos);
}

// The public signage and units count the other way round: 1 is America and mph.
TEST_F(MVWarningsTest, SpeedLimitsAreEqualByEveryValue)
{
    SpeedLimitInfo limit;
    limit.speedLimit = 50.0f;
    limit.country = SpeedLimitInfo::ECountrySignage::America;
    limit.nativeUnits = SpeedLimitInfo::ESpeedUnits::Mph;
    MVSpeedLimit* const american = Made(limit);
    EXPECT_EQ([american speedLimit], 50.0);
    EXPECT_EQ([american country], MVSpeedLimitCountryAmerica);
    EXPECT_EQ([american nativeUnits], MVNativeSpeedLimitUnitsMph);
    EXPECT_TRUE([american isEqual:Made(limit)]);
    EXPECT_EQ([american hash], [Made(limit) hash]);
    EXPECT_EQ(Text([american debugDescription]),
              "\nSpeedLimit: 50.000km/h\nIsInMunicipality: 0\nCountry: MVSpeedLimitCountryAmerica\n"
              "NativeUnits: MVNativeSpeedLimitUnitsMph\n");
    limit.isInMunicipality = true;
    EXPECT_FALSE([american isEqual:Made(limit)]);

    limit.country = SpeedLimitInfo::ECountrySignage::RestOfWorld;
    limit.nativeUnits = SpeedLimitInfo::ESpeedUnits::Kmh;
    EXPECT_EQ([Made(limit) country], MVSpeedLimitCountryRestOfWorld);
    EXPECT_EQ([Made(limit) nativeUnits], MVNativeSpeedLimitUnitsKmh);
    limit.country = static_cast<SpeedLimitInfo::ECountrySignage>(2);
    limit.nativeUnits = static_cast<SpeedLimitInfo::ESpeedUnits>(3);
    EXPECT_EQ([Made(limit) country], MVSpeedLimitCountryAmerica);
    EXPECT_EQ([Made(limit) nativeUnits], MVNativeSpeedLimitUnitsMph);
    EXPECT_EQ(Text([MVSpeedLimit speedLimitUnitsToString:2]), "Unknown MVNativeSpeedLimitUnits 2");
}

TEST_F(MVWarningsTest, WhatIsLeftOfTheRouteIsDescribedInThreeLines)
{
    Morva::Navigation::OnRouteInfo info;
    info.distanceToEnd = 1234;
    info.timeToEnd = 95;
    info.routeProgress = 0.5f;
    MVOnRouteInfo* const made = [[[MVOnRouteInfo alloc] initWithOnRouteInfo:info] autorelease];
    EXPECT_EQ(Text([made debugDescription]), "DinstanceToEnd: 1234\nTimeToEnd: 95.00\nProgress: 0.500\n");
    info.distanceToEnd = -2;
    EXPECT_EQ([[[[MVOnRouteInfo alloc] initWithOnRouteInfo:info] autorelease] distanceToEnd], 18446744073709551614u);
}
}  // namespace
