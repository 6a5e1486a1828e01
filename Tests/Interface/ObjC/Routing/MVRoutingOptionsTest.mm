#import "ObjC/Routing/MVRoutingOptionsTruck.h"
#import "ObjC/Routing/MVWaypoint.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSValue.h>

#include "Support/ObjC/ObjCTest.h"

#include <chrono>
#include <limits>
#include <memory>

namespace
{
using namespace Morva::Router;

class MVRoutingOptionsTest : public MorvaTest::ObjCTest
{
};

NSNumber* Number(NSInteger value)
{
    return [NSNumber numberWithInteger:value];
}

NSSet* Avoids(NSInteger first, NSInteger second)
{
    return [NSSet setWithObjects:Number(first), Number(second), nil];
}

TEST_F(MVRoutingOptionsTest, PlainOptionsAreTheDefaultModeForAFastestCar)
{
    MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
    const RouteComputeMode::Ptr mode = [options generateSdkRoutingMode];
    const RouteComputeMode::Ptr defaults = RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    EXPECT_EQ(mode->GetRouteComputeType(), ERoutingType::Fastest);
    EXPECT_EQ(mode->GetRouteComputeMode(), ETransportMode::Car);
    EXPECT_TRUE(mode->AreAlternativesEnabled());
    EXPECT_FALSE(mode->GetShouldGenerateExtendedInfo());
    EXPECT_TRUE(mode->GetUseTraffic());  // no departure of its own
    EXPECT_EQ(mode->GetRouteComputeService(), defaults->GetRouteComputeService());
    EXPECT_EQ(mode->GetGlobalAvoidsRaw(), defaults->GetGlobalAvoidsRaw());
    EXPECT_EQ(mode->GetCountryRouteComputeOptionsRaw(), defaults->GetCountryRouteComputeOptionsRaw());
    EXPECT_EQ(mode->GetAlternativeSetRaw(), defaults->GetAlternativeSetRaw());

    [options generateExtendedInfo:Number(1)];
    [options setComputeAlternativeRoutes:NO];
    EXPECT_TRUE([options generateSdkRoutingMode]->GetShouldGenerateExtendedInfo());
    EXPECT_FALSE([options generateSdkRoutingMode]->AreAlternativesEnabled());
}

TEST_F(MVRoutingOptionsTest, TypesModesAndAvoidsGoByTheirTables)
{
    const struct
    {
        MVRoutingType type;
        ERoutingType engine;
    } types[] = {{MVRoutingTypeFastest, ERoutingType::Fastest},
                 {MVRoutingTypeShortest, ERoutingType::Shortest},
                 {MVRoutingTypeEconomic, ERoutingType::Economic}};
    for (const auto& c : types)
    {
        SCOPED_TRACE(c.type);
        MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
        [options setRoutingType:c.type];
        const RouteComputeMode::Ptr mode = [options generateSdkRoutingMode];
        EXPECT_EQ(mode->GetRouteComputeType(), c.engine);
        EXPECT_EQ([[[[MVRoutingOptions alloc] initWithSdkRoutingMode:mode] autorelease] routingType], c.type);
    }
    const struct
    {
        MVTransportMode mode;
        ETransportMode engine;
    } modes[] = {{MVTransportModeUnknown, ETransportMode::Unknown},
                 {MVTransportModeCar, ETransportMode::Car},
                 {MVTransportModePedestrian, ETransportMode::Pedestrian},
                 {MVTransportModeTruck, ETransportMode::TransportTruck}};
    for (const auto& c : modes)
    {
        SCOPED_TRACE(c.mode);
        MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
        [options setTransportMode:c.mode];
        const RouteComputeMode::Ptr mode = [options generateSdkRoutingMode];
        EXPECT_EQ(mode->GetRouteComputeMode(), c.engine);
        EXPECT_EQ([[[[MVRoutingOptions alloc] initWithSdkRoutingMode:mode] autorelease] transportMode], c.mode);
    }
    const struct
    {
        ERoutingOption option;
        MVRoutingAvoid avoid;
    } avoids[] = {{ERoutingOption::Ferries, MVRoutingAvoidFerries},
                  {ERoutingOption::UnpavedRoads, MVRoutingAvoidUnpavedRoads},
                  {ERoutingOption::Motorways, MVRoutingAvoidMotorways},
                  {ERoutingOption::TollRoads, MVRoutingAvoidTollRoads},
                  {ERoutingOption::SpecialAreas, MVRoutingAvoidSpecialAreas},
                  {static_cast<ERoutingOption>(7), MVRoutingAvoidTollRoads}};
    for (const auto& c : avoids)
        EXPECT_EQ([MVRoutingOptions sdkOptionToAvoid:c.option], c.avoid) << static_cast<int>(c.option);
    EXPECT_EQ(MorvaTest::Text([MVRoutingOptions routingTypeToString:MVRoutingTypeEconomic]), "MVRoutingTypeEconomic");
    EXPECT_EQ(MorvaTest::Text([MVRoutingOptions transportModeToString:MVTransportModeTruck]), "MVTransportModeTruck");
    EXPECT_EQ([MVRoutingOptions transportModeToString:static_cast<MVTransportMode>(4)], nil);
}

TEST_F(MVRoutingOptionsTest, AvoidsAreAddedToTheDefaultsEverywhereAndPerCountry)
{
    MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
    [options setGlobalAvoids:Avoids(MVRoutingAvoidTollRoads, 9)];
    [options setCountryAvoids:[NSDictionary dictionaryWithObject:Avoids(MVRoutingAvoidFerries,
                                                                        MVRoutingAvoidUnpavedRoads)
                                                          forKey:@"at"]];
    const RouteComputeMode::Ptr mode = [options generateSdkRoutingMode];
    RouteComputeMode::Options expected = RouteComputeModeFactory::CreateDefaultRouteComputeMode()->GetGlobalAvoidsRaw();
    expected.insert(ERoutingOption::TollRoads);
    EXPECT_EQ(mode->GetGlobalAvoidsRaw(), expected);
    ASSERT_EQ(mode->GetCountryRouteComputeOptionsRaw().count("at"), 1u);
    EXPECT_EQ(mode->GetCountryRouteComputeOptionsRaw().at("at"),
              (RouteComputeMode::Options{ERoutingOption::Ferries, ERoutingOption::UnpavedRoads}));

    MVRoutingOptions* const back = [[[MVRoutingOptions alloc] initWithSdkRoutingMode:mode] autorelease];
    EXPECT_TRUE([[back globalAvoids] containsObject:Number(MVRoutingAvoidTollRoads)]);
    EXPECT_TRUE([[[back countryAvoids] objectForKey:@"at"] isEqual:Avoids(MVRoutingAvoidFerries,
                                                                          MVRoutingAvoidUnpavedRoads)]);
}

TEST_F(MVRoutingOptionsTest, AVehicleOfNoConstantRaises)
{
    const RouteComputeMode::Ptr bicycle = RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    bicycle->SetRouteComputeMode(ETransportMode::Bicycle);
    const MorvaTest::Raised raised =
        MorvaTest::CatchRaised([&] { [[[MVRoutingOptions alloc] initWithSdkRoutingMode:bicycle] release]; });
    EXPECT_EQ(raised.name, "NSInvalidArgumentException");
    EXPECT_EQ(raised.reason, "Unsupported Morva::Router::ETransportMode value - 2");
}

// A copy is the options again: without a departure of their own it leaves when it is computed, with live traffic;
// options made from a mode without a start time have no departure either.
TEST_F(MVRoutingOptionsTest, ACopyKeepsLiveTraffic)
{
    MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
    [options setRoutingType:MVRoutingTypeShortest];
    [options setCountryAvoids:[NSDictionary dictionaryWithObject:Avoids(MVRoutingAvoidFerries, 9) forKey:@"AT"]];
    [options generateExtendedInfo:Number(1)];
    MVRoutingOptions* const copy = [[options copy] autorelease];
    EXPECT_EQ([copy departureTime], nil);
    EXPECT_TRUE([copy generateSdkRoutingMode]->GetUseTraffic());
    EXPECT_EQ([copy routingType], MVRoutingTypeShortest);
    EXPECT_TRUE([[copy countryAvoids] isEqual:[options countryAvoids]]);
    EXPECT_TRUE([copy generateSdkRoutingMode]->GetShouldGenerateExtendedInfo());
    MVRoutingOptions* const fromMode =
        [[[MVRoutingOptions alloc] initWithSdkRoutingMode:[options generateSdkRoutingMode]] autorelease];
    EXPECT_EQ([fromMode departureTime], nil);
    EXPECT_TRUE([fromMode generateSdkRoutingMode]->GetUseTraffic());

    NSDate* const departure = [NSDate dateWithTimeIntervalSince1970:1559377815];
    [options setDepartureTime:departure];
    EXPECT_TRUE([[[[options copy] autorelease] departureTime] isEqual:departure]);
    EXPECT_FALSE([[[options copy] autorelease] generateSdkRoutingMode]->GetUseTraffic());
}

// "DE" and "de" name one country: its avoids are those of both.
TEST_F(MVRoutingOptionsTest, CountryCodesInAnyLetterCaseAreOneCountry)
{
    MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
    NSMutableDictionary* const countries = [NSMutableDictionary dictionary];
    [countries setObject:[NSSet setWithObject:Number(MVRoutingAvoidTollRoads)] forKey:@"DE"];
    [countries setObject:[NSSet setWithObject:Number(MVRoutingAvoidFerries)] forKey:@"de"];
    [options setCountryAvoids:countries];
    const RouteComputeMode::Ptr mode = [options generateSdkRoutingMode];
    ASSERT_EQ(mode->GetCountryRouteComputeOptionsRaw().count("de"), 1u);
    EXPECT_EQ(mode->GetCountryRouteComputeOptionsRaw().at("de"),
              (RouteComputeMode::Options{ERoutingOption::TollRoads, ERoutingOption::Ferries}));
}

// A truck's options drive a transport truck, in kilograms and metres, and come back so from its mode and its copy.
TEST_F(MVRoutingOptionsTest, ATrucksDimensionsComeBackFromItsMode)
{
    MVRoutingOptionsTruck* const truck = [[[MVRoutingOptionsTruck alloc] init] autorelease];
    EXPECT_EQ([truck transportMode], MVTransportModeTruck);
    [truck setTotalWeight:40000];
    [truck setTotalLength:16.5];
    [truck setWidth:1e300];  // beyond what the engine stores
    [truck setHeight:4.1];   // 409.99... cm in doubles
    const RouteComputeMode::Ptr mode = [truck generateSdkRoutingMode];
    EXPECT_EQ(mode->GetRouteComputeMode(), ETransportMode::TransportTruck);
    const RouteComputeMode::Restrictions& restrictions = mode->GetDimensionalRestrictionRaw();
    EXPECT_EQ(restrictions.at(EVehicleRestrictions::TotalWeight), 40000u);
    EXPECT_EQ(restrictions.at(EVehicleRestrictions::TotalLength), 1650u);
    EXPECT_EQ(restrictions.at(EVehicleRestrictions::Width), std::numeric_limits<unsigned int>::max());
    EXPECT_EQ(restrictions.at(EVehicleRestrictions::Height), 410u);

    MVRoutingOptionsTruck* const built = [[[MVRoutingOptionsTruck alloc] initWithSdkRoutingMode:mode] autorelease];
    MVRoutingOptionsTruck* const copied = [[truck copy] autorelease];
    for (MVRoutingOptionsTruck* const back : {built, copied})
    {
        ASSERT_TRUE([back isKindOfClass:[MVRoutingOptionsTruck class]]);
        EXPECT_EQ([back transportMode], MVTransportModeTruck);
        EXPECT_DOUBLE_EQ([back totalWeight], 40000.0);
        EXPECT_DOUBLE_EQ([back totalLength], 16.5);
    }
    EXPECT_NE(MorvaTest::Text([truck debugDescription]).find("totalWeight: 40000.000000, axleWeight: 0.000000"),
              std::string::npos);
}

TEST_F(MVRoutingOptionsTest, AWaypointIsARequestAtItsOriginalPosition)
{
    MVGeoCoordinate* const casino = [[[MVGeoCoordinate alloc] initWithLatitude:43.73945 longitude:7.42783] autorelease];
    const struct
    {
        NSInteger type;
        EWaypointType engine;
    } cases[] = {{MVWaypointTypeStart, EWaypointType::Start},
                 {MVWaypointTypeVia, EWaypointType::Via},
                 {MVWaypointTypeEnd, EWaypointType::End},
                 {5, EWaypointType::Start}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        MVWaypoint* const waypoint =
            [[[MVWaypoint alloc] initWithPosition:casino type:static_cast<MVWaypointType>(c.type) name:@"Casino"]
                autorelease];
        const std::shared_ptr<Waypoint> sdk = [waypoint sdkWaypoint];
        EXPECT_EQ(sdk->type, c.engine);
        EXPECT_EQ(sdk->status, EWaypointStatus::Ahead);
        EXPECT_EQ(sdk->name, "Casino");
        EXPECT_EQ(sdk->navigablePosition, Morva::Position::GeoCoordinates(43.73945, 7.42783, 0.0));
    }
    MVWaypoint* const nowhere = [[[MVWaypoint alloc] initWithPosition:nil type:MVWaypointTypeEnd name:nil] autorelease];
    EXPECT_FALSE([nowhere sdkWaypoint]->navigablePosition.IsValidGeo());
    EXPECT_EQ([nowhere sdkWaypoint]->name, "");
    EXPECT_EQ([MVWaypoint typeToString:static_cast<MVWaypointType>(3)], nil);
    EXPECT_EQ(MorvaTest::Text([MVWaypoint statusToString:MVWaypointStatusReached]), "MVWaypointStatusReached");

    const auto engine = Waypoint::WaypointWithPosition({43.1, 7.1}, {43.2, 7.2}, {43.3, 7.3}, EWaypointType::Via,
                                                       "Quai", EWaypointStatus::Reached);
    MVWaypoint* const back = [[[MVWaypoint alloc] initWithSDKWaypoint:engine] autorelease];
    EXPECT_EQ([back type], MVWaypointTypeVia);
    EXPECT_EQ([back status], MVWaypointStatusReached);
    EXPECT_DOUBLE_EQ([[back navigablePosition] latitude], 43.2);
    EXPECT_DOUBLE_EQ([[back mappedPosition] longitude], 7.3);
    EXPECT_EQ(MorvaTest::Text([back name]), "Quai");
}
}  // namespace
