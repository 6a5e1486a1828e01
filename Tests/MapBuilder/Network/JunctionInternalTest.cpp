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
// A one-way road that ends where a one-way side street begins at a right angle is no carriageway passing through,
// nor is a roundabout's ring: the short road from there to the other carriageway is an ordinary street.
//
//         7            way 4, one way: north (the side street), or on to 8 with way 1 the ring of a roundabout
//         ^
//   1 --> 2 --> 8      way 1, one way
//         |            way 3
//   4 <-- 5 <-- 6      carriageway west (way 2), one way
TEST(JunctionInternalTest, AShortRoadOffASideStreetOrARoundaboutIsNoConnector)
{
    const std::map<int64_t, MapBuilder::GeoPoint> nodes = {{1, {0, 20}},  {2, {100, 20}},  {4, {0, 0}},   {5, {100, 0}},
                                                           {6, {200, 0}}, {7, {100, 120}}, {8, {200, 20}}};
    const auto network = [&nodes](bool roundabout, int64_t end)
    {
        MapBuilder::RoadAttributes ring;
        ring.roundabout = roundabout;
        MapBuilder::RoadNetwork drawn = MapBuilderTest::NetworkOf(
            nodes, {DrawnWay{1, {1, 2}, EDirection::Forward, ring}, DrawnWay{4, {2, end}, EDirection::Forward, ring},
                    DrawnWay{2, {6, 5, 4}, EDirection::Forward}, DrawnWay{3, {2, 5}}});
        MapBuilder::MarkJunctionInternalRoads(drawn);
        return drawn;
    };
    EXPECT_FALSE(Internal(network(false, 7), 3));
    EXPECT_FALSE(Internal(network(true, 8), 3));
    // The same road off a carriageway that passes on east is a connector.
    EXPECT_TRUE(Internal(network(false, 8), 3));
}
}  // namespace
