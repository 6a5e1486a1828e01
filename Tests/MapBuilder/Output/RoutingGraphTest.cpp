/*
 * Lays out and encodes the routing graph of a small network in two passes. LayOutRoutingGraph
 * first gives the offset of each junction on each level, and EncodeRoutingGraph then writes the
 * files with those offsets and the road offsets. The tests check that the two passes agree, also
 * when a callback changes a junction record on the way.
 */
#include "MapBuilder/Output/RoutingGraph.h"

#include "MapBuilder/Output/UpperGraph.h"
#include "MapWriter/Graph/JunctionRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using MapBuilder::Road;

// The ends lie at 100 units times the junction index, which matches the junction positions in
// ThreeJunctions.
Road RoadOf(uint32_t from, uint32_t to, uint8_t roadClass)
{
    Road road;
    road.from = from;
    road.to = to;
    road.points = {{static_cast<int32_t>(from) * 100, 0}, {static_cast<int32_t>(to) * 100, 0}};
    road.attributes.roadClass = roadClass;
    return road;
}

//   0 ==== 1 ---- 2          ==== motorway (class 0), ---- residential (class 4)
MapBuilder::RoadNetwork ThreeJunctions()
{
    MapBuilder::RoadNetwork network;
    network.roads = {RoadOf(0, 1, 0), RoadOf(1, 2, 4)};
    // Each junction lists its roads by index, with true where the road ends there and false where
    // it starts, so these entries must agree with from and to of the roads.
    network.junctions = {
        {10, {0, 0}, {{0, false}}}, {11, {100, 0}, {{0, true}, {1, false}}}, {12, {200, 0}, {{1, true}}}};
    return network;
}

TEST(RoutingGraphTest, EachLevelHoldsTheJunctionsOfItsRoadsAndTheOffsetsHoldWhenTheRoadsAreKnown)
{
    const MapBuilder::RoadNetwork network = ThreeJunctions();
    const MapBuilder::JunctionOffsets junctions = MapBuilder::LayOutRoutingGraph(network);
    for (size_t level = 0; level < MapBuilder::kGraphLevels; ++level)
    {
        SCOPED_TRACE(level);
        EXPECT_NE(junctions[level][0], 0u);
        EXPECT_NE(junctions[level][1], 0u);
        // Offset 0 means that the junction is not on the level. Junction 2 has only the
        // residential road, which is on level 0 alone.
        EXPECT_EQ(junctions[level][2] != 0, level == 0);
    }
    EXPECT_FALSE(MapBuilder::RoadOnGraphLevel(network.roads[1], 1));
    // Road offsets of any size do not move a junction.
    const auto files = MapBuilder::EncodeRoutingGraph(network, {4000000, 4000100}, junctions);
    EXPECT_GT(files[4].size(), junctions[4][1]);
}

// A lie that makes a level-0 record shorter moves the junctions behind it in the layout as in the file.
TEST(RoutingGraphTest, AChangedJunctionRecordIsLaidOutAsItIsWritten)
{
    const MapBuilder::RoadNetwork network = ThreeJunctions();
    // The callback gets the junction's index in the network, here 1, and not its id, 11.
    const MapBuilder::Level0JunctionChange dropLastRoad = [](uint32_t junction, MapWriter::JunctionRecord& record)
    {
        if (junction == 1)
            record.roads.pop_back();
    };
    const MapBuilder::JunctionOffsets truthful = MapBuilder::LayOutRoutingGraph(network);
    const MapBuilder::JunctionOffsets changed = MapBuilder::LayOutRoutingGraph(network, {}, dropLastRoad);
    // Junction 1 still starts where it did, as only its own record got shorter; junction 2 comes
    // behind it and moves forward.
    EXPECT_EQ(changed[0][1], truthful[0][1]);
    EXPECT_LT(changed[0][2], truthful[0][2]);
    // The encoder gets the same change as the layout, since the offsets in changed hold only for
    // records shortened in that way.
    EXPECT_NO_THROW(MapBuilder::EncodeRoutingGraph(network, {4000000, 4000100}, changed, {}, dropLastRoad));
}
}  // namespace
