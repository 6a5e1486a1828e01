/*
 * Wraps two flexible vertex buffers of different layouts, sends each call to the one chosen at
 * construction, and keeps the books on where every path type's indices lie. The stream contents
 * and the books are updated separately: the owner writes the vertices, calls UpdateTypeVBInfo, and
 * then places the indices by what it returns.
 */
#include "Map/Source/Map/Objects/PathGeometryObject/CPathVertexBuffer.h"

namespace Map
{
namespace
{
constexpr float kStreamGrowth = 0.05f;

// Returns the data stream.
template <class Buffer> Renderer::CVertexStreamBase* MakeStreams(Buffer& buffer)
{
    buffer.m_Settings.m_ePrimitiveType = Library::C3DTypes::PtTriangles;
    buffer.m_Settings.m_bIndexed = true;
    auto* data = buffer.GetDataStreamSafe(/*dynamic=*/true, /*invalidate=*/false, 0);
    auto* indices = buffer.GetIndicesStreamSafe(/*dynamic=*/true, /*invalidate=*/false, 0);
    // The colour bytes are whole numbers; normalising would hand type 3 to the shader as 3/255.
    data->SetNormalized(Renderer::StreamComponent::UsColor0, false);
    data->SetGrowth(kStreamGrowth);
    indices->SetGrowth(kStreamGrowth);
    return data;
}
}  // namespace

CPathVertexBuffer::CPathVertexBuffer(size_t typeCount, bool compact) : mTypeVBInfo(typeCount), mCompact(compact)
{
    // Lets GetFirstLastUsedVertex read the stream without asking for the layout.
    mDataStream = mCompact ? MakeStreams(mCompactBuffer) : MakeStreams(mDetailedBuffer);
}

Renderer::CFlexibleVertexBufferRenderData* CPathVertexBuffer::GetFlexibleRenderData()
{
    return mCompact ? mCompactBuffer.GetRenderData() : mDetailedBuffer.GetRenderData();
}

const Renderer::CVertexStreamRenderData* CPathVertexBuffer::GetIndicesRenderData() const
{
    return mCompact ? mCompactBuffer.GetIndicesRenderData() : mDetailedBuffer.GetIndicesRenderData();
}

Renderer::CVertexStream<uint16_t>* CPathVertexBuffer::GetIndicesStream()
{
    return mCompact ? mCompactBuffer.GetIndicesStreamSafe(true, false, 0)
                    : mDetailedBuffer.GetIndicesStreamSafe(true, false, 0);
}

// Null in a compact buffer, as GetCompactStream is in a detailed one, so callers choose by the
// layout first.
Renderer::CVertexStream<CPathVertexBuffer::DetailedVertex>* CPathVertexBuffer::GetDetailedStream()
{
    return mCompact ? nullptr : mDetailedBuffer.GetDataStreamSafe(true, false, 0);
}

Renderer::CVertexStream<CPathVertexBuffer::CompactVertex>* CPathVertexBuffer::GetCompactStream()
{
    return mCompact ? mCompactBuffer.GetDataStreamSafe(true, false, 0) : nullptr;
}

// Both numbers are totals, so a caller adds what the buffer already holds.
void CPathVertexBuffer::Reserve(int32_t vertices, int32_t indices)
{
    if (mCompact)
        GetCompactStream()->Reserve(vertices);
    else
        GetDetailedStream()->Reserve(vertices);
    GetIndicesStream()->Reserve(indices);
}

bool CPathVertexBuffer::GetFirstLastUsedVertex(int& first, int& last) const
{
    const Renderer::TElementRange& used = mDataStream->GetValidRange();
    // Both outputs are overwritten even when nothing is used yet; the return value alone tells
    // whether they mean anything.
    first = used.m_nFirst;
    last = used.m_nLast;
    return used.m_bSet;
}

bool CPathVertexBuffer::CommitChanged(Renderer::UnlockCommand command)
{
    return mCompact ? mCompactBuffer.CommitChanged(command, "path geometry")
                    : mDetailedBuffer.CommitChanged(command, "path geometry");
}

bool CPathVertexBuffer::IsDiscarded() const
{
    return mCompact ? mCompactBuffer.IsDiscarded() : mDetailedBuffer.IsDiscarded();
}

uint32_t CPathVertexBuffer::Discard()
{
    return mCompact ? mCompactBuffer.Discard() : mDetailedBuffer.Discard();
}

int32_t CPathVertexBuffer::GetSize(Library::CResource::EMemTarget target) const
{
    return mCompact ? mCompactBuffer.GetSize(target) : mDetailedBuffer.GetSize(target);
}

// The type must be below the type count, as it is not tested here. If type 0 has 12 indices and
// type 1 has 3, adding 6 to type 2 moves both starts up by 6 and returns 15. The type's own start
// and those of higher types stay, since they lie in front.
int32_t CPathVertexBuffer::UpdateTypeVBInfo(size_t type, int32_t vertices, int32_t indices)
{
    mVertexCount += vertices;
    mIndexCount += indices;
    mTypeVBInfo[type].vertexCount += vertices;
    mTypeVBInfo[type].indexCount += indices;
    int32_t behind = 0;
    for (size_t lower = 0; lower < type; ++lower)
    {
        // Types without indices move too, so their start is already right when they are first
        // filled: after 6 indices for type 3, an empty type 2 starts at 6.
        mTypeVBInfo[lower].firstIndex += indices;
        behind += mTypeVBInfo[lower].indexCount;
    }
    return behind;
}
}  // namespace Map
