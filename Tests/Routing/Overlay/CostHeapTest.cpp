// The overlay searches' heap takes its items the least cost first and, among equal costs, the lower node first: the
// order the searches' ways (and so the routes) depend on where two ways cost the same.
#include "Routing/Source/Routing/Overlay/Internal/CostHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace
{
using RouteCompute::Overlay::CostHeap;

TEST(CostHeapTest, TakesTheLeastCostFirstAndTiesByTheLowerNode)
{
    CostHeap heap;
    for (const CostHeap::Item& item : std::vector<CostHeap::Item>{{2.0, 7}, {1.0, 9}, {2.0, 3}, {0.5, 4}, {1.0, 2}})
        heap.Push(item);
    std::vector<CostHeap::Item> taken;
    while (!heap.Empty())
    {
        taken.push_back(heap.Top());
        heap.Pop();
    }
    EXPECT_EQ(taken, (std::vector<CostHeap::Item>{{0.5, 4}, {1.0, 2}, {1.0, 9}, {2.0, 3}, {2.0, 7}}));
}

// Pushes and removals mixed as a search mixes them, over few costs (many ties), beside an ordered set.
TEST(CostHeapTest, KeepsTheOrderOverMixedPushesAndRemovals)
{
    std::mt19937 random(135);
    CostHeap heap;
    std::set<CostHeap::Item> expected;
    for (int step = 0; step < 20000; ++step)
    {
        if (expected.empty() || random() % 3 != 0)
        {
            const CostHeap::Item item{static_cast<double>(random() % 16), static_cast<uint32_t>(random() % 4096)};
            if (expected.insert(item).second)
                heap.Push(item);
            continue;
        }
        ASSERT_FALSE(heap.Empty());
        ASSERT_EQ(heap.Top(), *expected.begin()) << "step " << step;
        heap.Pop();
        expected.erase(expected.begin());
    }
    for (; !expected.empty(); expected.erase(expected.begin()), heap.Pop())
        ASSERT_EQ(heap.Top(), *expected.begin());
    EXPECT_TRUE(heap.Empty());
}
}  // namespace
