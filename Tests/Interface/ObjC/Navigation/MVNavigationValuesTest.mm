// The values navigation hands its delegates besides the guidance and warning ones: the next manoeuvres, a faster
// route and the places along the route, each made from its Morva:: record.
#import "ObjC/Navigation/Guidance/MVInstruction.h"
#import "ObjC/Navigation/Places/MVPoiOnRoute.h"
#import "ObjC/Navigation/Warnings/MVAlternativeRoute.h"
#import "ObjC/Routing/MVManeuverRoundabout.h"

#include "Core/Routing/RouteImpl.h"

#include "Support/ObjC/ObjCTest.h"

#include <memory>
#include <string>

namespace
{
using namespace Morva::Navigation;
using Morva::Position::GeoCoordinates;
using MorvaTest::Text;

class MVNavigationValuesTest : public MorvaTest::ObjCTest
{
};

Morva::Router::Maneuver ManeuverOf(Morva::Router::EManeuverType type, int32_t fromStart)
{
    Morva::Router::Maneuver maneuver;
    maneuver.type = type;
    maneuver.valid = true;
    maneuver.distanceFromStart = fromStart;
    maneuver.roundaboutExitIndex = 2;
    maneuver.nextRoadName = "Avenue de la Costa";
    return maneuver;
}

// Each maneuver of the class its type asks for, with the metres to it; a negative distance is widened with its sign.
TEST_F(MVNavigationValuesTest, AnInstructionHasTheNextManeuversWithTheirDistances)
{
    DirectionInfo direction;
    direction.primaryManeuver = ManeuverOf(Morva::Router::EManeuverType::RoundaboutSW, 640);
    direction.distance = 120;
    direction.secondaryDistance = -1;
    direction.isInTunnel = true;
    direction.remainingTunnelDistance = 300;
    MVInstruction* const instruction = [[[MVInstruction alloc] initWithDirectionInfo:direction] autorelease];
    MVManeuver* const next = [instruction primaryManeuver];
    ASSERT_EQ([next class], [MVManeuverRoundabout class]);
    EXPECT_EQ([static_cast<MVManeuverRoundabout*>(next) roundaboutType], MVRoundaboutTypeSW);
    EXPECT_EQ([next distanceToManeuver], 120u);
    EXPECT_EQ([next distanceFromStart], 640u);
    EXPECT_EQ(Text([[next nextRoad] roadName]), "Avenue de la Costa");
    EXPECT_EQ([[instruction secondaryManeuver] type], MVManeuverTypeNone) << "none after the next";
    EXPECT_EQ([[instruction secondaryManeuver] distanceToManeuver], 18446744073709551615u);
    EXPECT_TRUE([[instruction tunnelData] isInTunnel]);
    EXPECT_EQ([[instruction tunnelData] remainingTunnelDistance], 300u);
    EXPECT_EQ(Text([instruction debugDescription])
                  .rfind("\nPrimaryManeuver: {" + Text([next debugDescription]) + "}\n\nSecondaryManeuver: {", 0),
              0u);

    MVInstruction* const announced =
        [[[MVInstruction alloc] initWithManeuvers:ManeuverOf(Morva::Router::EManeuverType::Left, 100)
                                         distance:280
                                secondaryManeuver:ManeuverOf(Morva::Router::EManeuverType::Right, 150)
                                secondaryDistance:50] autorelease];
    EXPECT_EQ([[announced primaryManeuver] type], MVManeuverTypeLeft);
    EXPECT_EQ([[announced secondaryManeuver] distanceToManeuver], 50u);
    EXPECT_EQ([announced tunnelData], nil);
    EXPECT_NE(Text([announced debugDescription]).find("\n\nTunnelData: {(null)}"), std::string::npos);
}

TEST_F(MVNavigationValuesTest, AFasterRouteIsARouteWithItsDifferences)
{
    AlternativeRouteInfo info;
    auto route = std::make_shared<Morva::Router::RouteImpl>(nullptr);
    route->routeId = 12;
    route->length = 1400;
    info.route = route;
    info.timeDiff = 95;
    info.lengthDiff = -20;
    info.splitDistance = 300;
    info.splitPoint = GeoCoordinates(43.735, 7.423);
    MVAlternativeRoute* const faster = [[[MVAlternativeRoute alloc] initWithRouteInfo:info] autorelease];
    EXPECT_EQ([faster length], 1400u);
    EXPECT_EQ([faster sdkRoutePtr], route);
    EXPECT_EQ([faster timeDiff], 95.0);
    EXPECT_EQ([faster lengthDiff], 18446744073709551596u);
    EXPECT_EQ([faster splitDistance], 300u);
    EXPECT_EQ([[faster splitPoint] latitude], 43.735);
    EXPECT_EQ([faster detourAreaboundary], nil) << "no valid box";
    EXPECT_NE(Text([faster debugDescription])
                  .find("TimeDiff: 95.000s\nLengthDiff: 18446744073709551596m\n"
                        "SplitDistance: 300m\nDetourAreaboundary: {(null)}\nSplitPoint: {"),
              std::string::npos);
    EXPECT_TRUE([faster isEqual:[[[MVRoute alloc] initWithSdkRoute:route] autorelease]]) << "the same route";

    info.detourAreaboundary = Morva::Position::GeoBoundingBox(GeoCoordinates(43.74, 7.42), GeoCoordinates(43.73, 7.43));
    EXPECT_NE([[[[MVAlternativeRoute alloc] initWithRouteInfo:info] autorelease] detourAreaboundary], nil);
    info.route = nullptr;
    EXPECT_EQ(MorvaTest::CatchRaised([&] { [[MVAlternativeRoute alloc] initWithRouteInfo:info]; }).name,
              "NSInvalidArgumentException");
}

// A place on the route is a warning at the POI, with the POI's values and its identifier; no country of its own.
TEST_F(MVNavigationValuesTest, APlaceOnTheRouteCarriesItsPoi)
{
    PoiOnRouteInfo place;
    place.objectId.bytes = {1, 2, 3};
    place.position = GeoCoordinates(43.736, 7.424);
    place.name = "Esso";
    place.category = Morva::Places::EPoiCategory::Petrol_Station;
    place.group = Morva::Places::EPoiGroup::Petrol_Station;
    place.distance = 850;
    place.uuid = 3;
    MVPoiOnRoute* const poi = [[[MVPoiOnRoute alloc] initWithPoiOnRoute:place] autorelease];
    EXPECT_EQ([poi distance], 850u);
    EXPECT_EQ([poi uuid], 3u);
    EXPECT_EQ([[poi position] latitude], 43.736);
    MVPoiInfo* const info = [poi poiInfo];
    EXPECT_EQ(Text([info name]), "Esso");
    EXPECT_EQ([info category], MVPoiCategoryPetrol_Station);
    EXPECT_EQ([info group], MVPoiGroupPetrol_Station);
    EXPECT_EQ([info poiId].bytes, place.objectId.bytes);
    EXPECT_EQ([info countryIso], nil);
    EXPECT_EQ(Text([info debugDescription]),
              "\nCoordinate: {" + Text([[info coordinate] debugDescription]) +
                  "}\nName: Esso\nCategory: MVPoiCategoryPetrol_Station\nGroup: MVPoiGroupPetrol_Station\n");
    EXPECT_NE(Text([poi debugDescription]).find("\nPoiInfo {\nCoordinate: {"), std::string::npos);
    EXPECT_TRUE([poi isEqual:[[[MVPoiOnRoute alloc] initWithPoiOnRoute:place] autorelease]]);

    // A category or group the interface does not name is Unknown; a coordinate is kept valid or not.
    Morva::Places::PoiQuickInfo odd;
    odd.category = static_cast<Morva::Places::EPoiCategory>(181);
    odd.group = static_cast<Morva::Places::EPoiGroup>(15);
    MVPoiInfo* const unknown = [[[MVPoiInfo alloc] initWithSdkPoiInfo:odd] autorelease];
    EXPECT_EQ([unknown category], MVPoiCategoryUnknown);
    EXPECT_EQ([unknown group], MVPoiGroupUnknown);
    EXPECT_NE([unknown coordinate], nil);
}
}  // namespace
