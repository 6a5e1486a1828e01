/*
 * Encodes small k-d trees into 32-bit words, root first and then level by level, and checks that
 * uneven trees are refused.
 */
#include "MapWriter/Trees/KdTree.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
using MapWriter::KdNode;

TEST(KdTreeWriterTest, NodesStandInHeapOrderWithTheirBits)
{
    const KdNode tree =
        KdNode::Split(true, 7, true, KdNode::Leaf(1), KdNode::Split(false, 3, false, KdNode::Leaf(2), KdNode::Leaf(3)));
    EXPECT_THROW(MapWriter::EncodeKdTree(tree), std::invalid_argument);  // leaves at two depths

    const KdNode complete = KdNode::Split(true, 7, true, KdNode::Leaf(1, /*topBit=*/true), KdNode::Leaf(0x7FFFFFFF));
    // The root's 7 is shifted up by one: 7 << 1 | 1 = 0x0F, with the top bit set besides. A leaf
    // keeps its value in the lower 31 bits.
    EXPECT_EQ(MapWriter::EncodeKdTree(complete), (std::vector<uint32_t>{0x8000000Fu, 0x80000001u, 0x7FFFFFFFu}));
    // The second argument cuts the output to its first two words.
    EXPECT_EQ(MapWriter::EncodeKdTree(complete, 2), (std::vector<uint32_t>{0x8000000Fu, 0x80000001u}));
    EXPECT_EQ(MapWriter::KdTreeBytes({0x8000000Fu}), (MapWriter::Bytes{0x0F, 0, 0, 0x80}));
}
}  // namespace
