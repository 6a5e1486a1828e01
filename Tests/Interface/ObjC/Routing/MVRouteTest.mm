#import "ObjC/Routing/MVManeuverExit.h"
#import "ObjC/Routing/MVManeuverRoundabout.h"
#import "ObjC/Routing/MVRoute.h"
#import "ObjC/Routing/MVRoutingOptionsTruck.h"
#import "ObjC/Routing/MVRouting.h"

#import <Foundation/NSValue.h>

#include "Core/Routing/RouteImpl.h"

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Router;

class MVRouteTest : public MorvaTest::ObjCTest
{
};

// A public route of the route manager's kind whose engine route is gone.
std::shared_ptr<Route> RouteOf(uint32_t id, std::vector<EManeuverType> types = {})
{
    auto route = std::make_shared<RouteImpl>(nullptr);
    route->routeId = id;
    route->length = 1170;
    route->duration = 116;
    for (const EManeuverType type : types)
    {
        Maneuver maneuver;
        maneuver.type = type;
        maneuver.distanceFromStart = 100 * static_cast<int32_t>(route->maneuvers.size());
        maneuver.roadName = "Boulevard Albert 1er";
        maneuver.nextRoadNumber = "D 6007";
        maneuver.exitNumber = "58";
        maneuver.roundaboutExitIndex = 2;
        route->maneuvers.push_back(maneuver);
    }
    return route;
}

MVRoute* Wrapped(const std::shared_ptr<Route>& route)
{
    return [[[MVRoute alloc] initWithSdkRoute:route] autorelease];
}

TEST_F(MVRouteTest, EachManeuverIsOfTheClassOfItsType)
{
    MVRoute* const route = Wrapped(RouteOf(1, {EManeuverType::Right, EManeuverType::RoundaboutSW, EManeuverType::ExitRight,
                                               EManeuverType::ExitLeft, static_cast<EManeuverType>(39),
                                               EManeuverType::Tunnel, EManeuverType::RoundaboutLeftS}));
    NSArray* const maneuvers = [route maneuvers];
    EXPECT_EQ([route maneuvers], maneuvers);  // made once
    ASSERT_EQ([maneuvers count], 6u);         // the type the engine does not name left out

    MVManeuver* const right = [maneuvers objectAtIndex:0];
    EXPECT_EQ([right class], [MVManeuver class]);
    EXPECT_EQ([right type], MVManeuverTypeRight);
    EXPECT_EQ(MorvaTest::Text([[right road] roadName]), "Boulevard Albert 1er");
    EXPECT_EQ(MorvaTest::Text([[right nextRoad] roadNumber]), "D 6007");
    EXPECT_EQ([right distanceToManeuver], 0u);

    MVManeuverRoundabout* const roundabout = [maneuvers objectAtIndex:1];
    ASSERT_EQ([roundabout class], [MVManeuverRoundabout class]);
    EXPECT_EQ([roundabout type], MVManeuverTypeRoundabout);
    EXPECT_EQ([roundabout roundaboutType], MVRoundaboutTypeSW);
    EXPECT_EQ([roundabout roundaboutExitIndex], 2u);
    EXPECT_EQ([roundabout distanceFromStart], 100u);

    const struct
    {
        NSUInteger index;
        MVExitType type;
    } exits[] = {{2, MVExitTypeRight}, {3, MVExitTypeLeft}};
    for (const auto& c : exits)
    {
        MVManeuverExit* const exit = [maneuvers objectAtIndex:c.index];
        ASSERT_EQ([exit class], [MVManeuverExit class]);
        EXPECT_EQ([exit type], MVManeuverTypeExit);
        EXPECT_EQ([exit exitType], c.type);
        EXPECT_EQ(MorvaTest::Text([exit exitNumber]), "58");
    }
    EXPECT_EQ([[maneuvers objectAtIndex:4] type], MVManeuverTypeTunnel);
    EXPECT_EQ([static_cast<MVManeuverRoundabout*>([maneuvers objectAtIndex:5]) roundaboutType],
              MVRoundaboutTypeLeftS);

    EXPECT_EQ([MVManeuver maneuverTypeToString:static_cast<MVManeuverType>(23)], nil);
    EXPECT_EQ(MorvaTest::Text([MVManeuver maneuverTypeToString:MVManeuverTypeExit]), "MVManeuverTypeExit");
    EXPECT_EQ(MorvaTest::Text([MVManeuverRoundabout roundaboutTypeToString:MVRoundaboutTypeLeftNW]),
              "MVRoundaboutTypeLeftNW");
    EXPECT_EQ([MVManeuverExit exitTypeToString:static_cast<MVExitType>(2)], nil);
}

TEST_F(MVRouteTest, RoutesAreEqualWhenTheirEngineRoutesAre)
{
    MVRoute* const first = Wrapped(RouteOf(7));
    MVRoute* const again = Wrapped(RouteOf(7));
    MVRoute* const other = Wrapped(RouteOf(8));
    EXPECT_TRUE([first isEqual:again]);
    EXPECT_EQ([first hash], [again hash]);
    EXPECT_FALSE([first isEqual:other]);
    MVRouteInfo* const info = [[[MVRouteInfo alloc] initWithSdkRouteInfo:RouteOf(7)] autorelease];
    EXPECT_FALSE([first isEqual:info]);
    EXPECT_FALSE([first isEqual:nil]);
    NSSet* const distinct = [NSSet setWithObjects:first, again, other, nil];
    EXPECT_EQ([distinct count], 2u);

    EXPECT_EQ([first length], 1170u);
    EXPECT_DOUBLE_EQ([first duration], 116.0);
    EXPECT_EQ([[first transitCountries] count], 0u);
    EXPECT_EQ([[first roadElements] count], 0u);
    EXPECT_EQ([[first availableAvoidsInCountry:@"zz"] count], 0u);  // nothing to ask without an engine route
}

TEST_F(MVRouteTest, WithoutARouteThereIsNothingToWrap)
{
    const MorvaTest::Raised raised = MorvaTest::CatchRaised([] { [[MVRoute alloc] initWithSdkRoute:nullptr]; });
    EXPECT_EQ(raised.name, "NSInvalidArgumentException");
    EXPECT_EQ(raised.reason, "Passing nullptr to [MVRoute initWithSdkRoute:]!");
    EXPECT_EQ([[MVRouteInfo alloc] initWithSdkRouteInfo:nullptr], nil);
    EXPECT_EQ([[MVRoadElement alloc] initWithSdkElement:nullptr], nil);
}

// A truck's route has a truck's options with its dimensions; a route of a vehicle the options have no constant for
// has none and keeps its other values.
TEST_F(MVRouteTest, TheOptionsOfATruckRouteAreATrucks)
{
    const std::shared_ptr<Route> truck = RouteOf(3);
    truck->computeMode->SetRouteComputeMode(ETransportMode::TransportTruck);
    truck->computeMode->RemoveDimensionalRestrictionOption(EVehicleRestrictions::Height);
    truck->computeMode->AddDimensionalRestrictionOption(EVehicleRestrictions::Height, 380);
    MVRoutingOptions* const options = [Wrapped(truck) options];
    ASSERT_TRUE([options isKindOfClass:[MVRoutingOptionsTruck class]]);
    EXPECT_EQ([options transportMode], MVTransportModeTruck);
    EXPECT_DOUBLE_EQ([static_cast<MVRoutingOptionsTruck*>(options) height], 3.8);
    const std::shared_ptr<Route> bicycle = RouteOf(5);
    bicycle->computeMode->SetRouteComputeMode(ETransportMode::Bicycle);
    MVRoute* const route = Wrapped(bicycle);
    EXPECT_EQ([route options], nil);
    EXPECT_EQ([route length], 1170u);
    const std::shared_ptr<Route> car = RouteOf(4);
    EXPECT_EQ([[Wrapped(car) options] transportMode], MVTransportModeCar);
}

TEST_F(MVRouteTest, ARoadElementsAttributesAreTheirNumbers)
{
    auto element = std::make_shared<RoadElement>();
    element->attributes = {ERoadElementAttribute::Ramp, ERoadElementAttribute::TollRoad,
                           static_cast<ERoadElementAttribute>(14)};
    element->direction = static_cast<ERoadElementDirection>(7);
    element->uniqueId = "4711";
    element->length = 120;
    element->duration = 9;
    element->speedLimit = 50;
    MVRoadElement* const made = [[[MVRoadElement alloc] initWithSdkElement:element] autorelease];
    NSSet* const expected = [NSSet setWithObjects:[NSNumber numberWithInt:0], [NSNumber numberWithInt:11], nil];
    EXPECT_TRUE([[made attributes] isEqual:expected]);
    EXPECT_EQ([made direction], MVRoadElementDirectionUndefined);
    EXPECT_EQ(MorvaTest::Text([made uniqueId]), "4711");
    EXPECT_EQ([made length], 120u);
    EXPECT_DOUBLE_EQ([made duration], 9.0);
    EXPECT_DOUBLE_EQ([made speedLimit], 50.0);
    [made setSdkRoadElementPtr:nullptr];
    EXPECT_EQ([made length], 0u);  // read from the element each time
    EXPECT_EQ(MorvaTest::Text([MVRoadElement directionTypeToString:MVRoadElementDirectionBoth]),
              "MVRoadElementDirectionBoth");
}

TEST_F(MVRouteTest, EngineCodesBecomeRoutingErrors)
{
    const struct
    {
        int code;
        MVRoutingError error;
    } cases[] = {{1, MVRoutingErrorFailure},       {2, MVRoutingErrorDiscontinuousNetwork},
                 {3, MVRoutingErrorUserCanceled},  {15, MVRoutingErrorOutOfMap},
                 {21, MVRoutingErrorFromAndToPointsTooClose}, {22, MVRoutingErrorOfflineNotPossible},
                 {23, MVRoutingErrorInvalidJson},  {24, MVRoutingErrorWaypointOnOnlineMap},
                 {25, MVRoutingErrorMapNotLoaded}, {26, MVRoutingErrorFailure},
                 {-1, MVRoutingErrorFailure}};
    for (const auto& c : cases)
        EXPECT_EQ([MVRouting sdkErrorToError:static_cast<ERouteManagerError>(c.code)], c.error) << c.code;
    const MorvaTest::Raised raised =
        MorvaTest::CatchRaised([] { [MVRouting sdkErrorToError:ERouteManagerError::Success]; });
    EXPECT_EQ(raised.name, "NSInternalInconsistencyException");
    EXPECT_EQ(raised.reason, "ERouteManagerError::Success should never be converted to MVRoutingError!");
}
}  // namespace
