// The lane classes made from the Morva:: lane information: the lanes' values through their tables, the road the
// vehicle is on, the chain of route roads and the lanes linked across each junction.
#import "ObjC/Navigation/Lanes/MVLanesInformation.h"

#include "Support/ObjC/ObjCTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using namespace Morva::Navigation;
using Direction = Lane::ELaneDirection;
using MorvaTest::Text;

class MVLanesTest : public MorvaTest::ObjCTest
{
};

Lane LaneOf(std::vector<Direction> directions, bool highlighted = false)
{
    Lane lane;
    lane.directions = std::move(directions);
    lane.highlighted = highlighted;
    return lane;
}

// Roads starting at the metres, of as many straight lanes as given, each lane k leading into the next road's lanes
// whose numbers connections[k] holds.
RouteRoadData Road(int32_t start, size_t lanes, std::vector<std::vector<size_t>> connections = {})
{
    RouteRoadData road;
    road.routeStartDistance = start;
    road.lanes.assign(lanes, LaneOf({Direction::Straight}));
    for (const std::vector<size_t>& into : connections)
    {
        std::vector<bool> bits;
        for (const size_t j : into)
        {
            bits.resize(std::max(bits.size(), j + 1));
            bits[j] = true;
        }
        road.laneConnections.push_back(bits);
    }
    return road;
}

LaneAssistInfo Info(std::vector<RouteRoadData> roads, int32_t distance)
{
    LaneAssistInfo info;
    info.roadsInLevels = std::move(roads);
    info.distance = distance;
    info.canShow = true;
    return info;
}

MVLanesInformation* Made(const LaneAssistInfo& info)
{
    return [[[MVLanesInformation alloc] initWithLaneInfo:info] autorelease];
}

TEST_F(MVLanesTest, LaneValuesComeThroughTheirTables)
{
    const struct
    {
        int32_t divider;
        MVLaneMarking marking;
        const char* name;
    } markings[] = {{0, MVLaneMarkingNone, "MVLaneMarkingNone"},
                    {1, MVLaneMarkingLongDashed, "MVLaneMarkingLongDashed"},
                    {2, MVLaneMarkingDoubleSolidLine, "MVLaneMarkingDoubleSolidLine"},
                    {3, MVLaneMarkingSingleSolidLine, "MVLaneMarkingSingleSolidLine"},
                    {4, MVLaneMarkingInnerDashedOuterSolid, "MVLaneMarkingInnerDashedOuterSolid"},
                    {5, MVLaneMarkingInnerSolidOuterDashed, "MVLaneMarkingInnerSolidOuterDashed"},
                    {6, MVLaneMarkingShortDashed, "MVLaneMarkingShortDashed"},
                    {7, MVLaneMarkingTollBoth, "MVLaneMarkingTollBoth"},
                    {8, MVLaneMarkingNone, "MVLaneMarkingNone"},
                    {-1, MVLaneMarkingNone, "MVLaneMarkingNone"}};
    for (const auto& c : markings)
    {
        SCOPED_TRACE(c.divider);
        EXPECT_EQ([MVLane markingFromSdkMarking:c.divider], c.marking);
        EXPECT_EQ(Text([MVLane laneMarkingToString:c.marking]), c.name);
    }
    EXPECT_EQ([MVLane endTypeFromSdkEndLaneType:4], MVEndTypeJunction);
    EXPECT_EQ([MVLane endTypeFromSdkEndLaneType:5], MVEndTypeNone);
    EXPECT_EQ([MVLane laneTypeFromSdkLaneType:4], MVLaneTypeHOV);
    EXPECT_EQ([MVLane laneTypeFromSdkLaneType:-2], MVLaneTypeNotSpecified);
    EXPECT_EQ([MVLane minOccupancyTypeFromSdkOccupancy:5], MVMinVehicleOccupancyDriverAnd4);
    EXPECT_EQ([MVLane minOccupancyTypeFromSdkOccupancy:6], MVMinVehicleOccupancyUnknown);
    EXPECT_EQ([MVLane singleOccupancyTypeFromSdkSingleOccupancy:2], MVSingleOccupancyTollPaymanet);
    EXPECT_EQ([MVLane singleOccupancyTypeFromSdkSingleOccupancy:3], MVSingleOccupancyUnknown);
    EXPECT_EQ(Text([MVLane laneTypeToString:MVLaneTypeShoulderEmergency]), "MVLaneTypeShoulderEmergency");
    EXPECT_EQ(Text([MVLane endTypeToString:MVEndTypeFormingEnding]), "MVEndTypeFormingEnding");
    EXPECT_EQ(Text([MVLane minOccupancyToString:MVMinVehicleOccupancyDriverAnd2]), "MVMinVehicleOccupancyDriverAnd2");
    EXPECT_EQ(Text([MVLane singleOccupancyToString:MVSingleOccupancyCleanFuelService]),
              "MVSingleOccupancyCleanFuelService");
    EXPECT_EQ(Text([MVLane laneTypeToString:5]), "Unknown MVLaneType 5");

    // Each arrow its own bit, named in the order of the Morva:: directions; a number without a direction adds none.
    const std::vector<Direction> straightAndRight = {Direction::Straight, Direction::Right};
    EXPECT_EQ([MVLane symbolsFromSdkSymbols:straightAndRight], 5);
    EXPECT_EQ(Text([MVLane symbolsToString:5]), "MVLaneDirectionStraight, MVLaneDirectionRight, ");
    const std::vector<Direction> every = {Direction::Straight,       Direction::HalfRight, Direction::Right,
                                          Direction::SharpRight,     Direction::UTurnLeft, Direction::SharpLeft,
                                          Direction::Left,           Direction::HalfLeft,  Direction::UTurnRight,
                                          static_cast<Direction>(10)};
    const NSInteger all = [MVLane symbolsFromSdkSymbols:every];
    EXPECT_EQ(all, 511);
    EXPECT_EQ(Text([MVLane symbolsToString:all]),
              "MVLaneDirectionStraight, MVLaneDirectionHalfRight, MVLaneDirectionRight, MVLaneDirectionSharpRight, "
              "MVLaneDirectionUTurnLeft, MVLaneDirectionSharpLeft, MVLaneDirectionLeft, MVLaneDirectionHalfLeft, "
              "MVLaneDirectionUTurnRight, ");
    EXPECT_EQ(Text([MVLane symbolsToString:0]), "");

    Lane lane = LaneOf({Direction::Left}, true);
    lane.divider = 2;
    lane.speedRestriction = 80;
    MVLane* const made = [[[MVLane alloc] initWithLanes:lane] autorelease];
    EXPECT_EQ([made marking], MVLaneMarkingDoubleSolidLine);
    EXPECT_EQ([made arrows], MVLaneDirectionLeft);
    EXPECT_EQ([made speedRestriction], 80.0);
    EXPECT_TRUE([made highlighted]);
    EXPECT_EQ([made connectedLanes], nil);
    EXPECT_NE(Text([made debugDescription])
                  .find("Marking: MVLaneMarkingDoubleSolidLine\nType: MVLaneTypeNotSpecified\nEndType: MVEndTypeNone\n"
                        "MinOccupancy: MVMinVehicleOccupancyUnknown\nSingleOccupancy: MVSingleOccupancyUnknown\n"
                        "Symbols: MVLaneDirectionLeft, \nSpeedRestriction: 80.000km/h\nHighlighted: 1\n"
                        "ConnectedLanes: {(null)}\n)"),
              std::string::npos);
}

// The road the vehicle is on is the last to start at or before its distance, where a road after it starts beyond.
TEST_F(MVLanesTest, TheSimpleViewIsTheRoadTheVehicleIsOn)
{
    const struct
    {
        int32_t distance;
        size_t lanes;  // of the road found; 0 for none
    } cases[] = {{150, 2}, {120, 2}, {119, 1}, {0, 1}, {400, 0}, {-1, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.distance);
        NSArray* const simple =
            [Made(Info({Road(0, 1), Road(120, 2), Road(300, 3)}, c.distance)) simpleLaneInformation];
        if (c.lanes == 0)
            EXPECT_EQ(simple, nil);
        else
            EXPECT_EQ([simple count], c.lanes);
    }
    EXPECT_EQ([Made(Info({Road(0, 1)}, 0)) simpleLaneInformation], nil) << "one road only";
}

// One information builds the whole chain; each lane leads into the very lane objects of the next road its bits name,
// those beyond that road's lanes ignored.
TEST_F(MVLanesTest, TheComplexViewChainsTheRoadsAndLinksTheirLanes)
{
    RouteRoadData first = Road(0, 2, {{0, 1}, {}});
    first.isComplexJunction = true;
    first.leavingRoads.push_back(RoadData());
    first.leavingRoads.back().lanes.push_back(LaneOf({Direction::Left}));
    first.geometry = {Morva::Position::GeoCoordinates(43.73, 7.42), Morva::Position::GeoCoordinates(43.731, 7.421)};
    MVLanesInformation* const information = Made(Info({first, Road(120, 3, {{4, 2}}), Road(300, 1)}, 10));
    EXPECT_TRUE([information isActive]);
    EXPECT_EQ([information sdkLaneAssist].roadsInLevels.size(), 3u);
    MVRouteRoadLanes* const road = [information comlpexLaneInformation];
    ASSERT_NE(road, nil);
    MVRouteRoadLanes* const second = [road nextRoad];
    ASSERT_NE(second, nil);
    MVRouteRoadLanes* const third = [second nextRoad];
    ASSERT_NE(third, nil);
    EXPECT_EQ([third nextRoad], nil);
    EXPECT_EQ([second routeStartDistance], 120u);
    EXPECT_TRUE([road isComplexJunction]);
    ASSERT_EQ([[road leavingRoads] count], 1u);
    EXPECT_EQ([[[[[road leavingRoads] objectAtIndex:0] lanes] objectAtIndex:0] arrows], MVLaneDirectionLeft);
    EXPECT_EQ([[road geometry] count], 2u);

    NSArray* const into = [[[road lanes] objectAtIndex:0] connectedLanes];
    ASSERT_EQ([into count], 2u);
    EXPECT_EQ([into objectAtIndex:0], [[second lanes] objectAtIndex:0]);
    EXPECT_EQ([into objectAtIndex:1], [[second lanes] objectAtIndex:1]);
    EXPECT_EQ([[[road lanes] objectAtIndex:1] connectedLanes], nil) << "no bit set";
    EXPECT_EQ([[[second lanes] objectAtIndex:0] connectedLanes], nil) << "lanes 4 and 2 of a road of one lane";
    EXPECT_EQ([[[third lanes] objectAtIndex:0] connectedLanes], nil);

    MVLanesInformation* const none = Made(LaneAssistInfo());
    EXPECT_EQ([none comlpexLaneInformation], nil);
    EXPECT_EQ([none simpleLaneInformation], nil);
}

// Lanes are equal by their values and their connections; a lane is not a string.
TEST_F(MVLanesTest, LanesAreEqualByValueAndConnection)
{
    const auto straight = [] { return [[[MVLane alloc] initWithLanes:LaneOf({Direction::Straight})] autorelease]; };
    MVLane* const one = straight();
    MVLane* const two = straight();
    EXPECT_TRUE([one isEqual:two]);
    EXPECT_EQ([one hash], [two hash]);
    EXPECT_FALSE([one isEqual:@"lane"]);
    EXPECT_FALSE([one isEqual:[[[MVLane alloc] initWithLanes:LaneOf({Direction::Straight}, true)] autorelease]]);
    [one setConnectedLanes:[NSArray arrayWithObject:straight()]];
    EXPECT_FALSE([one isEqual:two]);
    EXPECT_FALSE([two isEqual:one]);
    [two setConnectedLanes:[NSArray arrayWithObject:straight()]];
    EXPECT_TRUE([one isEqual:two]);
    EXPECT_EQ([one hash], [two hash]);
}
}  // namespace
