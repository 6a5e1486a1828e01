#include "Routing/Source/Routing/Common/PriorityFront/NodeTable.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
using RouteCompute::NodeKey;
using RouteCompute::NodeTable;

// Junctions on a line, each ended by two roads: neighbouring keys that differ in one word.
NodeKey Key(int32_t i)
{
    return {{742000 + i / 2, 4374000, 0}, static_cast<uint32_t>(i % 2)};
}

// Far more nodes than the table starts with: every node keeps what was written to it through the growths, and a
// key never written is not found.
TEST(NodeTableTest, NodesKeepTheirValuesAsTheTableGrows)
{
    constexpr int32_t kNodes = 20000;
    NodeTable nodes;
    for (int32_t i = 0; i < kNodes; ++i)
    {
        NodeTable::Node& node = nodes.At(Key(i));
        EXPECT_FALSE(node.hasCost);
        node.hasCost = i % 3 != 0;
        node.bestCost = i;
    }
    for (int32_t i = 0; i < kNodes; ++i)
    {
        const NodeTable::Node* node = nodes.Find(Key(i));
        ASSERT_NE(node, nullptr) << i;
        EXPECT_EQ(node->hasCost, i % 3 != 0) << i;
        EXPECT_EQ(node->bestCost, i) << i;
        EXPECT_EQ(&nodes.At(Key(i)), node) << i;
    }
    EXPECT_EQ(nodes.Find(Key(kNodes)), nullptr);
    EXPECT_EQ(nodes.Find({{742000, 4374000, 1}, 0}), nullptr);
}
}  // namespace
