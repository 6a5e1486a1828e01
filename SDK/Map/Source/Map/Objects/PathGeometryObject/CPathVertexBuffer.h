#pragma once

#include "Renderer/Source/3D/Resources/CFlexibleVertexBuffer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Map
{
// One vertex buffer of a path geometry object: ribbons of any of its path types, addressed with 16-bit indices, in
// one of two layouts, and where each type lies in it. The index stream holds one contiguous range per type, from the
// highest type number down to type 0, so that a run of neighbouring types is one range.
//
//   Detailed (44 bytes): position, opposite quad corner, vector x and z, (uv y, value), colour.
//   Compact (36 bytes):  position, vector, (uv y, value), colour.
//   Colour, one little-endian 32-bit value, not normalised: byte 0 path type, byte 1 direction, byte 2 uv x rounded.
//
// Only the buffer of the chosen layout (the active buffer) is ever filled or drawn. Engine thread only.
class CPathVertexBuffer
{
public:
    using DetailedVertex = Renderer::CVB_P3P3T2T2C4::TData0;
    using CompactVertex = Renderer::CVB_P3T3T2C4::TData0;

    // Where one path type lies in the buffer.
    struct TypeVBInfo
    {
        int32_t firstIndex = 0;
        int32_t indexCount = 0;
        int32_t vertexCount = 0;
    };

    // Indexed triangle lists; streams growing by 5 %.
    CPathVertexBuffer(size_t typeCount, bool compact);

    bool IsCompact() const { return mCompact; }
    Renderer::CFlexibleVertexBufferRenderData* GetFlexibleRenderData();
    const Renderer::CVertexStreamRenderData* GetIndicesRenderData() const;
    Renderer::CVertexStream<uint16_t>* GetIndicesStream();
    Renderer::CVertexStream<DetailedVertex>* GetDetailedStream();
    Renderer::CVertexStream<CompactVertex>* GetCompactStream();
    // The used range of the data stream; false while nothing is written.
    bool GetFirstLastUsedVertex(int& first, int& last) const;
    bool CommitChanged(Renderer::UnlockCommand command);
    bool IsDiscarded() const;
    // The bytes freed.
    uint32_t Discard();
    int32_t GetSize(Library::CResource::EMemTarget target) const;

    // Books vertices and indices for the type, moving the ranges of the types below it up; returns the number of
    // indices of those types, which lie behind the type's range.
    int32_t UpdateTypeVBInfo(size_t type, int32_t vertices, int32_t indices);
    // Room for that many vertices and indices in all at the streams' next growth.
    void Reserve(int32_t vertices, int32_t indices);
    const TypeVBInfo& GetTypeVBInfo(size_t type) const { return mTypeVBInfo[type]; }
    int32_t GetVertexCount() const { return mVertexCount; }
    int32_t GetIndexCount() const { return mIndexCount; }

private:
    Renderer::CVB_P3P3T2T2C4 mDetailedBuffer;
    Renderer::CVB_P3T3T2C4 mCompactBuffer;
    // The active buffer's data stream, owned by that buffer.
    const Renderer::CVertexStreamBase* mDataStream = nullptr;
    std::vector<TypeVBInfo> mTypeVBInfo;
    int32_t mVertexCount = 0;
    int32_t mIndexCount = 0;
    bool mCompact = false;
};
}  // namespace Map
