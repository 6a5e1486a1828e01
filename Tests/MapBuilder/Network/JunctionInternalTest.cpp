#include "MapBuilder/Network/JunctionInternal.h"

#include "GuidanceNetworks.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::EDirection;
using MapBuilderTest::DrawnWay;

bool Internal(const MapBuilder::RoadNetwork& network, int64_t way)
{
    const auto roads = MapBuilderTest::RoadsOfWay(network, way);
    return roads.size() == 1 && roads[0]->attributes.junctionInternal;
}

//   1 --> 2 --> 3      carriageway east (way 1), one way
//         |            way 3, between the carriageways, `gap` units long
//   4 <-- 5 <-- 6      carriageway west (way 2), one way
MapBuilder::RoadNetwork DualCarriageway(int32_t gap, EDirection eastbound, EDirection westbound)
{
    MapBuilder::RoadNetwork network = MapBuilderTest::NetworkOf(
        {{1, {0, gap}}, {2, {100, gap}}, {3, {200, gap}}, {4, {0, 0}}, {5, {100, 0}}, {6, {200, 0}}},
        {DrawnWay{1, {1, 2, 3}, eastbound}, DrawnWay{2, {6, 5, 4}, westbound}, DrawnWay{3, {2, 5}}});
    MapBuilder::MarkJunctionInternalRoads(network);
    return network;
}

TEST(JunctionInternalTest, AShortRoadBetweenOneWayCarriagewaysOfOppositeDirectionsIsInternal)
{
    EXPECT_TRUE(Internal(DualCarriageway(20, EDirection::Forward, EDirection::Forward), 3));
    // Drawn the other way round: the carriageways still run in opposite directions.
    EXPECT_TRUE(Internal(DualCarriageway(20, EDirection::Backward, EDirection::Backward), 3));
    // The carriageways themselves are no connectors.
    const MapBuilder::RoadNetwork network = DualCarriageway(20, EDirection::Forward, EDirection::Forward);
    EXPECT_FALSE(Internal(network, 1));
    for (const MapBuilder::Road* road : MapBuilderTest::RoadsOfWay(network, 1))
        EXPECT_FALSE(road->attributes.junctionInternal);
}

TEST(JunctionInternalTest, LongRoadsTwoWayRoadsAndCarriagewaysOfOneDirectionGiveNoConnector)
{
    EXPECT_FALSE(Internal(DualCarriageway(60, EDirection::Forward, EDirection::Forward), 3));  // about 67 m
    EXPECT_FALSE(Internal(DualCarriageway(20, EDirection::Both, EDirection::Both), 3));
    EXPECT_FALSE(Internal(DualCarriageway(20, EDirection::Forward, EDirection::Backward), 3));
}
}  // namespace
