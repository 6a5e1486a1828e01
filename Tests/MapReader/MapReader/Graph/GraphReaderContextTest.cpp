/*
 * Checks the life of a graph reader context: a wrapper that owns its implementation, which gets
 * its memory pools from a single set-up call. The tests cover a wrapper without an implementation,
 * a repeated set-up and a move from one wrapper to another. CNodePool is also tested by itself for
 * alignment, reuse and growth, and a last holder is shown to outlive the context whose pool made
 * its object.
 */
#include "MapReader/Source/MapReader/Graph/GraphReaderContext.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Graph/GraphReaderContextImpl.h"
#include "MapReader/Source/MapReader/Graph/Internal/PoolShared.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::GraphReaderContext;
using MapReader::GraphReaderContextImpl;

GraphReaderContext NewContext()
{
    return GraphReaderContext(std::make_unique<GraphReaderContextImpl>());
}

TEST(GraphReaderContextTest, AContextWithoutImplementationRefusesCheckAndSetUp)
{
    GraphReaderContext context(nullptr);
    EXPECT_EQ(context.Pimpl(), nullptr);
    EXPECT_THROW(context.CheckState(), MapReader::missing_graphreader_context_pimpl);
    // Set-up has to refuse with the same exception as CheckState instead of using the null
    // pointer.
    EXPECT_THROW(context.PimplSetupCaller(units::data::byte_t(1000)), MapReader::missing_graphreader_context_pimpl);
}

TEST(GraphReaderContextTest, SetUpMakesPoolsForJunctionsAndElementsOnce)
{
    GraphReaderContext context = NewContext();
    GraphReaderContextImpl& impl = *context.Pimpl();
    EXPECT_FALSE(impl.UseCache());
    EXPECT_EQ(impl.GetAdjacentBufferPool(), nullptr);
    EXPECT_EQ(impl.GetGraphElementInfoPool(), nullptr);
    EXPECT_TRUE(impl.GetBuffer().empty());

    // The size is a floating-point quantity, so a fraction of a byte must be accepted.
    context.PimplSetupCaller(units::data::byte_t(8'000'000.9));
    MapReader::CNodePool* junctions = impl.GetAdjacentBufferPool();
    ASSERT_NE(junctions, nullptr);
    ASSERT_NE(impl.GetGraphElementInfoPool(), nullptr);
    // Strictly larger than the object, since a node also has to hold the bookkeeping of the shared
    // pointer.
    EXPECT_GT(junctions->GetNodeSize(), sizeof(CAdjacentBuffer));
    EXPECT_GT(impl.GetGraphElementInfoPool()->GetNodeSize(), sizeof(MapReader::GraphElementInfo));
    void* node = junctions->AllocateNode();
    EXPECT_NE(node, nullptr);
    junctions->DeallocateNode(node);

    EXPECT_THROW(context.PimplSetupCaller(units::data::byte_t(1000)), MapReader::graph_memorypool_already_exist);
    // The refused second call must leave the first pools in place, because objects may already
    // live in them.
    EXPECT_EQ(impl.GetAdjacentBufferPool(), junctions);
}

// Nodes are aligned and apart, a freed node is handed out again, and a pool grows past its first block.
TEST(GraphReaderContextTest, PoolReusesFreedNodesAndGrowsPastItsBlock)
{
    // 100 nodes of at least 40 bytes take 4000 bytes or more, so a block of 1000 cannot hold them
    // and the pool has to add further ones.
    MapReader::CNodePool pool(40, 1000);
    ASSERT_GE(pool.GetNodeSize(), 40u);
    std::vector<char*> nodes;
    for (int i = 0; i < 100; ++i)
    {
        nodes.push_back(static_cast<char*>(pool.AllocateNode()));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(nodes.back()) % alignof(std::max_align_t), 0u);
    }
    // Sorted in a copy, because the allocation order is needed again below. Once neighbours lie at
    // least a node size apart, no two nodes overlap.
    std::vector<char*> sorted = nodes;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GE(sorted[i] - sorted[i - 1], static_cast<std::ptrdiff_t>(pool.GetNodeSize()));

    // The node freed last is handed out first: 7 comes back before 3. With both taken again, nodes
    // lists live nodes without a gap, and the final loop frees each of them once.
    pool.DeallocateNode(nodes[3]);
    pool.DeallocateNode(nodes[7]);
    EXPECT_EQ(pool.AllocateNode(), nodes[7]);
    EXPECT_EQ(pool.AllocateNode(), nodes[3]);
    for (char* node : nodes)
        pool.DeallocateNode(node);
}

// A read's continuation may drop its copy of a result on a pool thread after the computation, and its context,
// have ended.
TEST(GraphReaderContextTest, AResultFromThePoolOutlivesItsContext)
{
    // Declared outside the block so that it is still held when the context ends.
    std::shared_ptr<MapReader::GraphElementInfo> element;
    {
        GraphReaderContext context = NewContext();
        context.PimplSetupCaller(units::data::byte_t(100'000));
        element = MapReader::Detail::MakeShared<MapReader::GraphElementInfo>(
            context.Pimpl()->GetGraphElementInfoPool());
    }
    element->adjacentLogisticOffset = 7;
    EXPECT_EQ(element->adjacentLogisticOffset, 7u);
    // The node is given back here, after the context is gone, so the pool's memory has to last
    // until its last object is released.
    element.reset();
}

TEST(GraphReaderContextTest, MovingTakesTheImplementationOver)
{
    GraphReaderContext first = NewContext();
    // Taken before the move, to show that the same implementation changes hands and no new one is
    // made.
    GraphReaderContextImpl* impl = first.Pimpl();
    GraphReaderContext second = std::move(first);
    EXPECT_EQ(second.Pimpl(), impl);
    // A wrapper that was moved from can be filled again, and this must not touch what second now
    // owns.
    first = NewContext();
    EXPECT_NE(first.Pimpl(), nullptr);
    EXPECT_NE(first.Pimpl(), impl);
}
}  // namespace
