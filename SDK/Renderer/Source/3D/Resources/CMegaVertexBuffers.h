#pragma once

#include "Renderer/Source/3D/Resources/Types/ResourceKinds.h"

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/RTTIDeclare.h"

#include <cstdint>
#include <list>
#include <map>
#include <tuple>

namespace Renderer
{
class CSegment;

// One piece of a segment: free, or the server copy of one stream.
struct CBlock
{
    uint32_t m_dwSize = 0;
    uint32_t m_dwAddress = 0;
    bool m_bAllocated = false;
};

using SegmentList = std::list<CSegment>;
using BlockList = std::list<CBlock>;

// Free blocks of all segments by size, then segment number, then address: the first entry not below a size is
// the best fit.
struct CFreeBlockTreeKey
{
    uint32_t m_dwSize = 0;
    uint32_t m_dwAddress = 0;
    uint32_t m_dwSegment = 0;

    bool operator<(const CFreeBlockTreeKey& other) const
    {
        return std::tie(m_dwSize, m_dwSegment, m_dwAddress) <
               std::tie(other.m_dwSize, other.m_dwSegment, other.m_dwAddress);
    }
};
struct CFreeBlockTreeItem
{
    SegmentList::iterator m_itSegment;
    BlockList::iterator m_itBlock;
};
using FreeBlockTree = std::map<CFreeBlockTreeKey, CFreeBlockTreeItem>;

// A stream's handle of its block; address 0xFFFFFFFF when it holds none.
struct TVBBlock
{
    static constexpr uint32_t kNoAddress = 0xFFFFFFFFu;

    SegmentList::iterator m_itSegment;
    BlockList::iterator m_itBlock;
    uint32_t m_dwAddress = kNoAddress;
    uint32_t m_dwSize = 0;

    bool HasBlock() const { return m_dwAddress != kNoAddress; }
};

// One GPU buffer of an allocator, cut into consecutive blocks of the allocator's shared list, address order,
// covering it from 0 to its size.
class CSegment
{
public:
    uint32_t m_dwSize = 0;
    CVertexBufferState* m_pState = nullptr;
    BlockList::iterator m_itFirst;
    BlockList::iterator m_itLast;
    uint32_t m_nBlocks = 0;
    uint32_t m_dwId = 0;
    uint32_t m_nAllocatedBlocks = 0;
    uint32_t m_nFreeBlocks = 0;
    uint32_t m_dwAllocatedBytes = 0;
    uint32_t m_dwFreeBytes = 0;
};

// Packs many small streams into a few large GPU buffers: best-fit blocks cut from free ones, freed blocks merged
// with free neighbours at once, a segment released as soon as its blocks are all free. MegaVertices serves vertex
// data, MegaIndices 16-bit index data; segments are sized by CVertexStreamBase::ms_dwMegaVertexBufferSize.
//
//   Renderer::TVBBlock block = Renderer::MegaVertices.Alloc(1000);
//   Renderer::MegaVertices.Update(block, 0, vertices, 1000);
//   Renderer::MegaVertices.Free(block);
class CMegaVertexBuffers : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CMegaVertexBuffers)

public:
    explicit CMegaVertexBuffers(bool indices = false) : m_bIndices(indices) {}
    CMegaVertexBuffers(const CMegaVertexBuffers&) = delete;
    CMegaVertexBuffers& operator=(const CMegaVertexBuffers&) = delete;

    TVBBlock Alloc(uint32_t size);
    // A block cut from an existing free block, or a handle without one; never makes a segment.
    TVBBlock GetBestBlock(uint32_t size);
    void Free(TVBBlock& block);
    // Moves the stream's data to a block of the new size (copied on the GPU).
    void Resize(TVBBlock& block, uint32_t size);
    void Update(const TVBBlock& block, uint32_t offset, const void* data, uint32_t size);
    CVertexBufferState* const* GetServerState(const TVBBlock& block) const { return &block.m_itSegment->m_pState; }

    const SegmentList& GetSegments() const { return m_lstSegments; }
    const FreeBlockTree& GetFreeBlocks() const { return m_mapFreeBlocks; }

private:
    TVBBlock Cut(SegmentList::iterator segment, BlockList::iterator block, uint32_t size);
    SegmentList::iterator NewSegment(uint32_t size);
    void AddFreeBlock(SegmentList::iterator segment, BlockList::iterator block);
    void RemoveFreeBlock(SegmentList::iterator segment, BlockList::iterator block);
    void FreeBlock(SegmentList::iterator segment, BlockList::iterator block);

    bool m_bIndices;
    SegmentList m_lstSegments;
    BlockList m_lstBlocks;
    FreeBlockTree m_mapFreeBlocks;
};

extern CMegaVertexBuffers MegaVertices;
extern CMegaVertexBuffers MegaIndices;
}  // namespace Renderer
