#include "MapBuilder/Network/Brunnels.h"

#include "GuidanceNetworks.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::Brunnel;
using MapBuilder::EBrunnel;
using MapBuilder::GeoPoint;
using MapBuilderTest::DrawnWay;
using MapBuilderTest::kOrigin;

GeoPoint At(int32_t x, int32_t y)
{
    return {kOrigin.x + x, kOrigin.y + y};
}

//   1 ---- 2 ---- 3 ---- 4     way 1 a road, its node 2 a level crossing; way 2 (3-4) a bridge
//          |
//          5 ---- 6            way 3 a footway over a level crossing at node 6
TEST(BrunnelsTest, BridgesAndTunnelsKeepTheirRoadsPointsAndACrossingIsTheOnePointOfItsRoad)
{
    MapBuilder::RoadAttributes bridge;
    bridge.bridge = true;
    MapBuilder::RoadAttributes tunnel;
    tunnel.tunnel = true;
    MapBuilder::RoadAttributes footway;
    footway.walkway = true;
    const MapBuilder::RoadNetwork network = MapBuilderTest::NetworkOf(
        {{1, {0, 0}}, {2, {100, 0}}, {3, {200, 0}}, {4, {300, 0}}, {5, {100, -50}}, {6, {200, -50}}, {7, {100, 50}}},
        {DrawnWay{1, {1, 2, 3}}, DrawnWay{2, {3, 4}, {}, bridge}, DrawnWay{3, {5, 6}, {}, footway},
         DrawnWay{4, {5, 2, 7}, {}, tunnel}});
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddBrunnels(network, {{12, At(100, 0)}, {16, At(200, -50)}, {17, At(150, 0)}}, guidance);

    // Node 2 is a junction: the crossing goes to the first road through it, way 1's from 1.
    const auto roadOf = [&network](int64_t way, size_t part)
    { return static_cast<uint32_t>(MapBuilderTest::RoadsOfWay(network, way)[part] - network.roads.data()); };
    EXPECT_EQ(guidance.brunnels, (std::vector<Brunnel>{{roadOf(1, 0), EBrunnel::LevelCrossing, {At(100, 0)}},
                                                       {roadOf(2, 0), EBrunnel::Bridge, {At(200, 0), At(300, 0)}},
                                                       {roadOf(4, 0), EBrunnel::Tunnel, {At(100, -50), At(100, 0)}},
                                                       {roadOf(4, 1), EBrunnel::Tunnel, {At(100, 0), At(100, 50)}}}));
    // The footway's crossing and the one between two points of a road are on no road for cars.
    EXPECT_EQ(guidance.crossingsOffRoads, 2u);
}
}  // namespace
