/*
 * Checks how the store lines up the roads of several junction reads under one running index,
 * counts them by graph level and reports their open directions. Junction builds each read from a
 * list of Road values, and the tests append it and look the roads up again.
 */
#include "Routing/Source/Routing/Common/Adjacency/CAdjacencyStore.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
using RouteCompute::CAdjacencyStore;

struct Road
{
    uint32_t offset;
    uint8_t level;
    uint8_t forward;
    uint8_t backward;
};

// One junction's read, its roads as given; logistic offsets 100 + the road's offset.
std::shared_ptr<CAdjacentBuffer> Junction(const std::vector<Road>& roads)
{
    // The buffer takes the level of its last road; an empty list has none, and calling back() on
    // it would be undefined, hence the 0.
    auto buffer = std::make_shared<CAdjacentBuffer>(Library::CIso("deu"), 16, roads.empty() ? 0 : roads.back().level);
    for (const Road& road : roads)
    {
        CGraphElement element;
        element.m_nRoadOffset = road.offset;
        element.SetGraphLevel(road.level);
        buffer->AddRoad(element, road.forward, road.backward, 100 + road.offset);
    }
    return buffer;
}

TEST(CAdjacencyStoreTest, CountsEachJunctionUnderTheLevelOfItsLastRoad)
{
    CAdjacencyStore store(/*ignoreOneWays=*/false);
    store.Append(Junction({{10, 0, 1, 1}, {11, 0, 1, 0}}));
    store.Append(Junction({}));
    EXPECT_EQ(store.Size(), 2);
    EXPECT_EQ(store.Size(0), 2);

    // All three roads count under level 2, the level of the last one, though they lie on levels 0,
    // 1 and 2. Their indices go on from the first junction's two roads, so road 22 is number 4.
    store.Append(Junction({{20, 0, 1, 1}, {21, 1, 1, 1}, {22, 2, 0, 1}}));
    EXPECT_EQ(store.Size(), 5);
    EXPECT_EQ(store.Size(0), 2);
    EXPECT_EQ(store.Size(1), 0);
    EXPECT_EQ(store.Size(2), 3);
    EXPECT_EQ(store[4].Element().m_nRoadOffset, 22u);
    EXPECT_EQ(store.LogisticOffset(4), 122u);
    // The low byte tells the forward direction and the high byte the backward one.
    EXPECT_EQ(store.Directions(1), 0x0001);
    EXPECT_EQ(store.Directions(4), 0x0100);
}

TEST(CAdjacencyStoreTest, TheRoadsStayReadableUntilClearWhateverTheReaderKeeps)
{
    CAdjacencyStore store(/*ignoreOneWays=*/false);
    // The test drops its own pointer to the read at once, so the store alone has to keep the roads
    // readable.
    store.Append(Junction({{10, 1, 1, 1}, {11, 1, 1, 1}, {12, 1, 1, 1}}));
    store.Append(Junction({{20, 0, 1, 1}}));
    EXPECT_EQ(store[2].Element().m_nRoadOffset, 12u);
    EXPECT_EQ(store[3].Element().m_nRoadOffset, 20u);
    store.Clear();
    EXPECT_EQ(store.Size(), 0);
    EXPECT_EQ(store.Size(1), 0);

    store.Append(Junction({{30, 0, 1, 1}}));
    EXPECT_EQ(store.Size(), 1);
    EXPECT_EQ(store[0].Element().m_nRoadOffset, 30u);
}

TEST(CAdjacencyStoreTest, IgnoringOneWaysOpensEveryRoadBothWays)
{
    CAdjacencyStore store(/*ignoreOneWays=*/true);
    // Even road 12, closed both ways, must come out open.
    store.Append(Junction({{10, 0, 1, 0}, {11, 0, 0, 1}, {12, 0, 0, 0}}));
    for (int i = 0; i < store.Size(); ++i)
        EXPECT_EQ(store.Directions(i), 0x0101) << i;
}
}  // namespace
