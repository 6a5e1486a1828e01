/*
 * Tests how vertex and index data gets to the GPU. A Lock opens and grows local data, an Unlock
 * with an upload command sends what changed, and the storage is either a block cut from a shared
 * mega buffer or a GL buffer of the stream's own. The tests cover single streams, whole vertex
 * buffers and the block allocator underneath. The mega buffers and their size settings are global,
 * so a test must destroy its streams and free its blocks before it ends; the fixture checks this
 * and restores the sizes.
 */
#include "Support/GL/GLContext.h"

#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"
#include "Renderer/Source/3D/Resources/CMegaVertexBuffers.h"
#include "Renderer/Source/3D/Resources/CVertexBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Renderer::CVertexStreamBase;
using Renderer::TVBBlock;

class GLVertexStreams : public MorvaTest::GLRendererTest
{
protected:
    void SetUp() override
    {
        MorvaTest::GLRendererTest::SetUp();
        // Saved because tests overwrite these statics: one sets the index size to 0, another the
        // vertex size to 131072.
        m_nVertexSize = CVertexStreamBase::ms_dwMegaVertexBufferSize;
        m_nIndexSize = CVertexStreamBase::ms_dwMegaIndexBufferSize;
    }
    void TearDown() override
    {
        // A segment goes away once all its blocks are free, so one that remains means a test kept
        // a block. It would also upset the addresses and segment counts that MegaBufferBlocks
        // expects.
        EXPECT_TRUE(Renderer::MegaVertices.GetSegments().empty());
        EXPECT_TRUE(Renderer::MegaIndices.GetSegments().empty());
        CVertexStreamBase::ms_dwMegaVertexBufferSize = m_nVertexSize;
        CVertexStreamBase::ms_dwMegaIndexBufferSize = m_nIndexSize;
        MorvaTest::GLRendererTest::TearDown();
    }

    using Positions = Renderer::CVertexStream<Library::Point3>;
    static Positions* NewPositions(Renderer::EStreamAllocation allocation, int count = 0)
    {
        return Positions::Create(count, allocation);
    }

    uint32_t m_nVertexSize = 0;
    uint32_t m_nIndexSize = 0;
};

TEST_F(GLVertexStreams, LocalDataGrowsByItsAllocation)
{
    Positions* dynamic = NewPositions(Renderer::SaDynamic);
    ASSERT_NE(nullptr, dynamic->Lock(0, 10, 0));
    // A dynamic stream takes a quarter more than it needs, 40 becoming 50 and 60 becoming 75, but
    // at least 32, which is what a need of 10 gets.
    EXPECT_EQ(32u, dynamic->GetElementCount());
    dynamic->Lock(0, 40, 0);
    EXPECT_EQ(50u, dynamic->GetElementCount());
    dynamic->Lock(0, 60, 0);
    EXPECT_EQ(75u, dynamic->GetElementCount());
    dynamic->Unlock(Renderer::UcNoUpload, false, nullptr);
    dynamic->Destroy();

    Positions* fixed = NewPositions(Renderer::SaStatic);
    // A static stream gets exactly the count in the third argument, and the smaller lock that
    // follows does not shrink it.
    fixed->Lock(0, 10, 10);
    EXPECT_EQ(10u, fixed->GetElementCount());
    fixed->Lock(0, 2, 0);
    EXPECT_EQ(10u, fixed->GetElementCount());
    // A range outside the local data is refused.
    EXPECT_EQ(nullptr, fixed->Lock(8, 4, 0));
    // The refused range would have ended at 8 + 4 = 12, past the 10 elements.
    fixed->Unlock(Renderer::UcNoUpload, false, nullptr);
    fixed->Destroy();
}

// Changes collect until an upload command sends them as one span; dropped ones are not sent.
TEST_F(GLVertexStreams, ChangedRangesAndCommands)
{
    Positions* stream = NewPositions(Renderer::SaStatic);
    stream->Lock(0, 4, 16);
    stream->Unlock(Renderer::UcNoUpload, false, nullptr);
    stream->Lock(10, 3, 0);
    stream->Unlock(Renderer::UcNoUpload, false, nullptr);
    // Counts writes from here on; the two changes above are still waiting, as UcNoUpload sent
    // nothing.
    MORVA_GL_COUNTER(glBufferSubData) writes;
    stream->Lock(5, 1, 0);
    // The ranges 0 to 4, 10 to 13 and 5 to 6 join into one span from 0 to 13, so a single write
    // goes out and the render data counts 13 of the 16 elements. The result is false because a
    // first upload moves nothing; it is true when the stream changes its place.
    EXPECT_FALSE(stream->Unlock(Renderer::UcUpload, false, "test"));
    EXPECT_EQ(1, writes.Calls());
    EXPECT_EQ(13, stream->GetRenderData().m_nCount);
    EXPECT_TRUE(stream->IsUploaded());
    EXPECT_FALSE(stream->GetChangedRange().m_bSet);
    ASSERT_TRUE(stream->GetBlock().HasBlock());
    // The block lies somewhere inside a shared buffer, so the render data has to start at the
    // block's address and not at 0.
    EXPECT_EQ(stream->GetBlock().m_dwAddress, stream->GetRenderData().m_dwOffset);

    stream->Lock(0, 4, 0);
    // This command forgets the change without sending it: the range is cleared and the count of
    // writes stays at 1.
    stream->Unlock(Renderer::UcClientMemory, false, nullptr);
    EXPECT_FALSE(stream->GetChangedRange().m_bSet);
    EXPECT_EQ(1, writes.Calls());
    stream->Destroy();

    // The first allocation makes storage and uploads nothing; the next uploads.
    Positions* allocated = NewPositions(Renderer::SaStatic);
    allocated->Lock(0, 4, 4);
    allocated->Unlock(Renderer::UcAllocate, false, nullptr);
    EXPECT_EQ(1, writes.Calls());
    // The storage exists by now, so the same command sends the changed element.
    allocated->Lock(1, 1, 0);
    allocated->Unlock(Renderer::UcAllocate, false, nullptr);
    EXPECT_EQ(2, writes.Calls());
    allocated->Destroy();
}

TEST_F(GLVertexStreams, OwnBuffersWhenTheSharedOnesAreOff)
{
    // Size 0 turns sharing off for indices only. The vertex buffer below then mixes an index
    // stream in a GL buffer of its own with positions in a shared block.
    CVertexStreamBase::ms_dwMegaIndexBufferSize = 0;
    Renderer::CVertexBuffer* buffer = Renderer::CVertexBuffer::Create();
    auto* indices = buffer->GetIndicesStreamSafe(false, false, 0);
    uint16_t* at = indices->Lock(0, 6, 6);
    for (uint16_t i = 0; i < 6; ++i)
        at[i] = i;
    indices->Unlock(Renderer::UcUpload, false, "indices");
    auto* positions = buffer->GetVerticesStreamSafe(false, false, 0);
    positions->Lock(0, 6, 6);
    positions->Unlock(Renderer::UcUpload, false, "positions");
    EXPECT_FALSE(indices->GetBlock().HasBlock());
    EXPECT_NE(nullptr, indices->GetRenderData().GetServerState());
    // This is an absolute count, so it also relies on no index buffer being left over from
    // elsewhere. It returns to 0 when the vertex buffer is destroyed.
    EXPECT_EQ(1, Renderer::CVertexBuffers::ms_nCount[Renderer::CVertexBuffers::VbtIndex]);
    EXPECT_TRUE(positions->GetBlock().HasBlock());
    EXPECT_EQ(&indices->GetRenderData(), buffer->GetRenderData()->m_pIndices);
    EXPECT_EQ(1, buffer->GetComponentUsageCount(Renderer::StreamComponent::UsPosition0));
    EXPECT_EQ(0, buffer->GetComponentUsageCount(Renderer::StreamComponent::UsTexCoord0));
    buffer->Destroy();
    EXPECT_EQ(0, Renderer::CVertexBuffers::ms_nCount[Renderer::CVertexBuffers::VbtIndex]);
}

// A dynamic stream that outgrows its block moves to a larger one, its whole valid range written again.
TEST_F(GLVertexStreams, DynamicStreamsMoveWhenTheyGrow)
{
    Positions* stream = NewPositions(Renderer::SaDynamic);
    stream->Lock(0, 10, 0);
    EXPECT_FALSE(stream->Unlock(Renderer::UcUpload, true, "grow"));
    const uint32_t first = stream->GetBlock().m_dwAddress;
    // The neighbour takes its block between the two uploads, so that it stands in the way of the
    // stream growing where it is.
    Positions* neighbour = NewPositions(Renderer::SaStatic);
    neighbour->Lock(0, 4, 4);
    neighbour->Unlock(Renderer::UcUpload, false, "neighbour");
    // Elements 30 to 50 go past the 32 that the first lock made room for. The valid range then
    // runs from 0 to 50, including the elements from 10 to 30 that were never locked.
    stream->Lock(30, 20, 0);
    EXPECT_TRUE(stream->Unlock(Renderer::UcUpload, true, "grow"));
    EXPECT_NE(first, stream->GetBlock().m_dwAddress);
    EXPECT_EQ(stream->GetBlock().m_dwAddress, stream->GetRenderData().m_dwOffset);
    EXPECT_EQ(50, stream->GetRenderData().m_nCount);
    stream->Destroy();
    neighbour->Destroy();
}

TEST_F(GLVertexStreams, DiscardKeepsOnlyTheServerCopy)
{
    Renderer::CVertexBuffer* buffer = Renderer::CVertexBuffer::Create();
    auto* positions = buffer->GetVerticesStreamSafe(false, false, 0);
    positions->Lock(0, 8, 8);
    // The local copy is freed after the upload, so the size in memory is 0. The element count
    // survives, and video memory holds 8 points of three floats, 8 * 12 = 96 bytes.
    positions->Unlock(Renderer::UcUploadDiscard, false, "discard");
    EXPECT_TRUE(buffer->IsDiscarded(Renderer::CVertexBuffer::SmVertices));
    EXPECT_EQ(0, positions->GetSize(Library::CResource::MtMem));
    EXPECT_EQ(8u, positions->GetSizeSafe());
    EXPECT_EQ(8 * 12, positions->GetSize(Library::CResource::MtVideoMem));
    buffer->Destroy();
}

// The direct upload sends data that is not kept: a static stream cannot grow, a dynamic one grows on the GPU where
// buffers can be copied there.
TEST_F(GLVertexStreams, DirectUploads)
{
    const Library::Point3 points[8] = {};
    Positions* fixed = NewPositions(Renderer::SaStatic);
    EXPECT_FALSE(fixed->CopyAndDiscard(points, 0, 4, "direct"));
    EXPECT_TRUE(fixed->IsDiscarded());
    // Elements 4 to 8 lie behind the storage made for the first 4, and no local copy is left from
    // which a larger one could be filled, so the call throws.
    EXPECT_THROW(fixed->CopyAndDiscard(points, 4, 4, "direct"), std::runtime_error);
    fixed->Destroy();

    Positions* dynamic = NewPositions(Renderer::SaDynamic);
    if (Renderer().m_Caps.Has(Renderer::CRenderer::RcCopyVertexBuffer))
    {
        EXPECT_FALSE(dynamic->CopyAndDiscard(points, 0, 4, "direct"));
        // True tells that the storage was replaced by a larger one; the first 4 elements came
        // along, which makes 8.
        EXPECT_TRUE(dynamic->CopyAndDiscard(points, 4, 4, "direct"));
        EXPECT_EQ(8, dynamic->GetRenderData().m_nCount);
    }
    else
    {
        // False is also what a successful upload in place returns, so only the count of 0 shows
        // that nothing was taken.
        EXPECT_FALSE(dynamic->CopyAndDiscard(points, 0, 4, "direct"));
        EXPECT_EQ(0, dynamic->GetRenderData().m_nCount);
    }
    dynamic->Destroy();
}

// A reserve gives a dynamic stream's storage room for the batches that follow, so that it does not move (and copy its
// server data again) as they arrive.
TEST_F(GLVertexStreams, AReservedStreamDoesNotMoveAsBatchesArrive)
{
    if (!Renderer().m_Caps.Has(Renderer::CRenderer::RcCopyVertexBuffer))
        GTEST_SKIP() << "no copies between buffers";
    const Library::Point3 points[4] = {};
    // Ten batches of 4 make 40 elements. Reserving all 40 must give no move, while the run without
    // a reserve must give at least one, which proves that moves are noticed at all.
    for (const int reserve : {0, 40})
    {
        SCOPED_TRACE(reserve);
        Positions* stream = NewPositions(Renderer::SaDynamic);
        stream->Reserve(reserve);
        int moves = 0;
        for (int batch = 0; batch < 10; ++batch)
            moves += stream->CopyAndDiscard(points, 4 * batch, 4, "batches") ? 1 : 0;
        EXPECT_EQ(moves == 0, reserve == 40) << moves;
        EXPECT_EQ(40, stream->GetRenderData().m_nCount);
        stream->Destroy();
    }
}

TEST_F(GLVertexStreams, EmptyStreamsAndHistogram)
{
    Renderer::CVertexBuffer* buffer = Renderer::CVertexBuffer::Create();
    buffer->GetVerticesStreamSafe(false, false, 0)->Lock(0, 4, 4);
    buffer->GetTexCoordsStreamSafe(false, false, 0)->Lock(0, 4, 4);
    buffer->GetColorsStreamSafe(false, false, 0)->Lock(0, 4, 4);
    buffer->UnlockArrays(Renderer::UcNoUpload, 0xF);
    buffer->Invalidate(1);
    // One stream is found empty, that of the texture coordinates, and its pointer in the render
    // data turns null with it.
    EXPECT_EQ(1, buffer->DeleteEmptyStreams());
    EXPECT_EQ(nullptr, buffer->GetRenderData()->m_pTexCoords);
    EXPECT_NE(nullptr, buffer->GetRenderData()->m_pColors);
    buffer->Destroy();

    std::map<uint16_t, int32_t> histogram;
    // Vertices 1 and 2 are used twice and are listed; 0 and 3 are used once and are left out.
    Renderer::GetVertexUsageHistogram(histogram, std::vector<Library::Point3>(4), {0, 1, 2, 2, 1, 3});
    EXPECT_EQ((std::map<uint16_t, int32_t>{{1, 2}, {2, 2}}), histogram);
}

// The allocator cuts best-fit blocks, splits only when 4 bytes or more remain, merges freed neighbours and
// releases a segment whose blocks are all free.
TEST_F(GLVertexStreams, MegaBufferBlocks)
{
    // Set before the first Alloc, as the segment is made with this size and the numbers below
    // follow from it.
    CVertexStreamBase::ms_dwMegaVertexBufferSize = 131072;
    Renderer::CMegaVertexBuffers& mega = Renderer::MegaVertices;
    TVBBlock first = mega.Alloc(1000);
    TVBBlock second = mega.Alloc(500);
    EXPECT_EQ(0u, first.m_dwAddress);
    EXPECT_EQ(1000u, second.m_dwAddress);
    ASSERT_EQ(1u, mega.GetSegments().size());
    // Two used blocks and the free rest, 131072 - 1500 = 129572 bytes.
    EXPECT_EQ(3u, mega.GetSegments().front().m_nBlocks);
    // Larger than a whole segment, so it gets one of exactly its own size, with no free rest, and
    // that segment goes as soon as the block is freed.
    TVBBlock large = mega.Alloc(200000);
    EXPECT_EQ(2u, mega.GetSegments().size());
    EXPECT_EQ(200000u, mega.GetSegments().back().m_dwSize);
    EXPECT_EQ(1u, mega.GetSegments().back().m_nBlocks);
    mega.Free(large);
    EXPECT_EQ(1u, mega.GetSegments().size());

    mega.Free(first);
    // The block behind the freed one is still in use, so nothing merges yet. Freeing second joins
    // all three, and the empty segment is released.
    EXPECT_EQ(3u, mega.GetSegments().front().m_nBlocks);
    mega.Free(second);
    EXPECT_TRUE(mega.GetSegments().empty());

    // 131070 bytes would leave a rest of 2, too small to split off, so the block takes the whole
    // segment. The 131068 below leave 4, which become a second block.
    TVBBlock whole = mega.Alloc(131070);
    EXPECT_EQ(1u, mega.GetSegments().front().m_nBlocks);
    mega.Free(whole);
    TVBBlock split = mega.Alloc(131068);
    EXPECT_EQ(2u, mega.GetSegments().front().m_nBlocks);
    mega.Free(split);

    TVBBlock moving = mega.Alloc(1000);
    if (Renderer().m_Caps.Has(Renderer::CRenderer::RcCopyVertexBuffer))
    {
        MORVA_GL_COUNTER(glCopyBufferSubData) copies;
        // Resize updates the block it is given, so the Free below returns the right one whether or
        // not this branch ran.
        mega.Resize(moving, 1250);
        EXPECT_EQ(1, copies.Calls());
        EXPECT_EQ(1250u, moving.m_dwSize);
    }
    mega.Free(moving);
}

TEST_F(GLVertexStreams, FlexibleBuffers)
{
    // Starts without streams, which counts as discarded. It is a local, so its destructor has to
    // give back its storage before TearDown looks for leftover segments.
    Renderer::CVB_P3T2 buffer;
    EXPECT_EQ(nullptr, buffer.GetIndicesStream());
    EXPECT_TRUE(buffer.IsDiscarded());
    EXPECT_FALSE(buffer.CommitChanged(Renderer::UcUpload, "flexible"));
    auto* indices = buffer.GetIndicesStreamSafe(true, true, 6);
    EXPECT_EQ(6u, indices->GetElementCount());
    // The stream exists by now, so the getter returns the same one although the arguments differ.
    EXPECT_EQ(indices, buffer.GetIndicesStreamSafe(false, false, 2));
    auto* data = buffer.GetDataStreamSafe(false, false, 0);
    const std::vector<Renderer::StreamComponent>& components = *data->GetRenderData().m_pComponents;
    ASSERT_EQ(2u, components.size());
    // Positions and texture coordinates are interleaved: a Point3 takes 12 bytes, the Point2
    // behind it 8, so the stride is 20.
    EXPECT_EQ(12u, components[1].m_dwOffset);
    EXPECT_EQ(20u, data->GetRenderData().m_dwStride);
    using Record = Renderer::CVB_P3T2::TData0;
    Record* records = data->Lock(0, 3, 3);
    records[1] = Record(Library::Point3(1, 2, 3), Library::Point2(4, 5));
    EXPECT_FLOAT_EQ(5.0f, records[1].Get<1>().y);
    data->Unlock(Renderer::UcNoUpload, false, nullptr);
    // The result was false without any stream too, so IsUploaded is what shows that the waiting
    // change was sent.
    EXPECT_FALSE(buffer.CommitChanged(Renderer::UcUpload, "flexible"));
    EXPECT_TRUE(data->IsUploaded());
    // The position is looked up while the stream still exists; the indices pointer is not used
    // after this.
    buffer.DeleteStream(buffer.PositionOf(indices));
    EXPECT_EQ(nullptr, buffer.GetIndicesRenderData());
    EXPECT_GT(buffer.Discard(), 0u);
    EXPECT_TRUE(buffer.IsDiscarded());
    // The local data is gone already, so a second call finds nothing to discard and returns 0.
    EXPECT_EQ(0u, buffer.Discard());
}
}  // namespace
