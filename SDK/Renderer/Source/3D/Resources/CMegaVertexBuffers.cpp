/*
 * Serves small streams from large GPU buffers by cutting and merging blocks. Alloc asks
 * GetBestBlock for the tightest free block and makes a segment when none fits; both routes end in
 * Cut, which updates the block list, the free map and the segment's counters together. Free merges
 * the block with free neighbours and drops a segment that has become entirely free. Blocks of
 * every segment share one list, so a segment is the run between its m_itFirst and m_itLast. The
 * free map is keyed by size and address, so a block must leave the map before either value
 * changes.
 */
#include "Renderer/Source/3D/Resources/CMegaVertexBuffers.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/CVertexStream.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Renderer
{
CMegaVertexBuffers MegaVertices(false);
CMegaVertexBuffers MegaIndices(true);

namespace
{
// Shared by both allocators; 0xFFFFFFFF is never given.
uint32_t dwSegment = 0;

// Splits leave no free block below this size.
constexpr uint32_t kSmallestRemainder = 4;

// Restarts at 0 once the counter reaches 0xFFFFFFFF, so 0xFFFFFFFE is the highest id handed out.
uint32_t NextSegmentId()
{
    if (dwSegment == 0xFFFFFFFFu)
        dwSegment = 0;
    return dwSegment++;
}

}  // namespace

SegmentList::iterator CMegaVertexBuffers::NewSegment(uint32_t size)
{
    // List iterators stay valid while other elements come and go, which lets handles and map items
    // hold them for as long as the segment lives.
    const SegmentList::iterator segment = m_lstSegments.emplace(m_lstSegments.end());
    segment->m_dwSize = size;
    CRenderer::Current().CreateVertexBuffer(&segment->m_pState, static_cast<int>(size), m_bIndices, VbuStatic, nullptr, 0,
                                  m_bIndices ? "mega index buffer segment" : "mega vertex buffer segment");
    // Appending at the end keeps the new segment's run contiguous in the shared list; later splits
    // insert only inside a run.
    const BlockList::iterator block = m_lstBlocks.insert(m_lstBlocks.end(), CBlock{size, 0, false});
    segment->m_itFirst = segment->m_itLast = block;
    segment->m_nBlocks = 1;
    segment->m_dwId = NextSegmentId();
    segment->m_nFreeBlocks = 1;
    segment->m_dwFreeBytes = size;
    AddFreeBlock(segment, block);
    return segment;
}

void CMegaVertexBuffers::AddFreeBlock(SegmentList::iterator segment, BlockList::iterator block)
{
    block->m_bAllocated = false;
    // The segment id separates blocks of equal size and address, such as the opening blocks of two
    // segments.
    m_mapFreeBlocks[{block->m_dwSize, block->m_dwAddress, segment->m_dwId}] = {segment, block};
}

void CMegaVertexBuffers::RemoveFreeBlock(SegmentList::iterator segment, BlockList::iterator block)
{
    m_mapFreeBlocks.erase({block->m_dwSize, block->m_dwAddress, segment->m_dwId});
}

// Needs a block that is in the free map and is at least size long, as the subtraction below is
// unsigned. Cutting 1000 from a free block of 5000 at address 0 leaves a free block of 4000 at
// address 1000.
TVBBlock CMegaVertexBuffers::Cut(SegmentList::iterator segment, BlockList::iterator block, uint32_t size)
{
    RemoveFreeBlock(segment, block);
    block->m_bAllocated = true;
    const uint32_t remainder = block->m_dwSize - size;
    // A remainder below kSmallestRemainder stays in the block: 1000 cut from 1002 counts 1002 as
    // allocated. FreeBlock later subtracts the block's own size, also 1002, so the counters
    // balance.
    uint32_t handedOut = block->m_dwSize;
    if (remainder >= kSmallestRemainder)
    {
        block->m_dwSize = size;
        handedOut = size;
        const BlockList::iterator rest =
            m_lstBlocks.insert(std::next(block), CBlock{remainder, block->m_dwAddress + size, false});
        // Without this the remainder would lie outside the segment's run, and FreeBlock would not
        // merge with it.
        if (segment->m_itLast == block)
            segment->m_itLast = rest;
        ++segment->m_nBlocks;
        // The free count stays as it is, because the remainder replaces the block that was taken.
        AddFreeBlock(segment, rest);
    }
    else
    {
        --segment->m_nFreeBlocks;
    }
    ++segment->m_nAllocatedBlocks;
    segment->m_dwAllocatedBytes += handedOut;
    segment->m_dwFreeBytes -= handedOut;
    return TVBBlock{segment, block, block->m_dwAddress, size};
}

TVBBlock CMegaVertexBuffers::GetBestBlock(uint32_t size)
{
    // Address and segment 0 form the lowest key of this size, so an exact fit is found too. With
    // 500, 1200 and 4000 free, a request for 1000 takes the 1200 block.
    const FreeBlockTree::iterator best = m_mapFreeBlocks.lower_bound({size, 0, 0});
    if (best == m_mapFreeBlocks.end())
        return TVBBlock{m_lstSegments.end(), m_lstBlocks.end(), TVBBlock::kNoAddress, 0};
    // Copied because Cut erases the map entry that best points to.
    const CFreeBlockTreeItem item = best->second;
    return Cut(item.m_itSegment, item.m_itBlock, size);
}

TVBBlock CMegaVertexBuffers::Alloc(uint32_t size)
{
    const uint32_t limit = CVertexStreamBase::ms_dwMegaVertexBufferSize;
    if (size <= limit)
    {
        TVBBlock block = GetBestBlock(size);
        if (block.HasBlock())
            return block;
    }
    // A request above the limit gets a segment of exactly its own size, so Cut leaves no remainder
    // there.
    const SegmentList::iterator segment = NewSegment(std::max(limit, size));
    return Cut(segment, segment->m_itFirst, size);
}

void CMegaVertexBuffers::FreeBlock(SegmentList::iterator segment, BlockList::iterator block)
{
    // Neighbours are judged by the segment's ends, as the next list element may belong to another
    // GPU buffer.
    const bool hasPrevious = block != segment->m_itFirst;
    const bool hasNext = block != segment->m_itLast;
    const BlockList::iterator previous = hasPrevious ? std::prev(block) : m_lstBlocks.end();
    const BlockList::iterator next = hasNext ? std::next(block) : m_lstBlocks.end();
    const bool previousFree = hasPrevious && !previous->m_bAllocated;
    const bool nextFree = hasNext && !next->m_bAllocated;
    --segment->m_nAllocatedBlocks;
    segment->m_dwAllocatedBytes -= block->m_dwSize;
    segment->m_dwFreeBytes += block->m_dwSize;
    // With one free neighbour the count stays the same, since the block is absorbed; with two, the
    // two free blocks counted before become one.
    if (!previousFree && !nextFree)
        ++segment->m_nFreeBlocks;
    else if (previousFree && nextFree)
        --segment->m_nFreeBlocks;

    // Moves the segment's end iterators off the block before erasing it, which would invalidate
    // them.
    auto remove = [this, segment](BlockList::iterator gone, BlockList::iterator neighbour) {
        if (segment->m_itFirst == gone)
            segment->m_itFirst = neighbour;
        if (segment->m_itLast == gone)
            segment->m_itLast = neighbour;
        m_lstBlocks.erase(gone);
        --segment->m_nBlocks;
    };
    if (previousFree)
    {
        // Erased under its old size, then added again once the merged size is final. Free blocks
        // of 1000 at 0 and 2500 at 1500 around a freed 500 at 1000 become one of 4000 at 0.
        RemoveFreeBlock(segment, previous);
        previous->m_dwSize += block->m_dwSize;
        remove(block, previous);
        if (nextFree)
        {
            RemoveFreeBlock(segment, next);
            previous->m_dwSize += next->m_dwSize;
            remove(next, previous);
        }
        AddFreeBlock(segment, previous);
        return;
    }
    if (nextFree)
    {
        RemoveFreeBlock(segment, next);
        // The following block survives and takes over the lower start address.
        next->m_dwAddress = block->m_dwAddress;
        next->m_dwSize += block->m_dwSize;
        remove(block, next);
        AddFreeBlock(segment, next);
        return;
    }
    AddFreeBlock(segment, block);
}

// Resets the handle's address, so a second call with the same handle returns at once.
void CMegaVertexBuffers::Free(TVBBlock& block)
{
    if (!block.HasBlock())
        return;
    const SegmentList::iterator segment = block.m_itSegment;
    FreeBlock(segment, block.m_itBlock);
    block.m_dwAddress = TVBBlock::kNoAddress;
    // Free neighbours are always merged, so a wholly free segment consists of exactly one free
    // block.
    if (segment->m_nBlocks == 1 && !segment->m_itFirst->m_bAllocated)
    {
        // No empty segment is kept in reserve.
        RemoveFreeBlock(segment, segment->m_itFirst);
        m_lstBlocks.erase(segment->m_itFirst);
        if (CRenderer::ms_pRenderer != nullptr)
            CRenderer::ms_pRenderer->DeleteVertexBuffer(&segment->m_pState);
        m_lstSegments.erase(segment);
    }
}

void CMegaVertexBuffers::Resize(TVBBlock& block, uint32_t size)
{
    // Allocated before the old block is freed, so the source is intact for the copy; both exist
    // for a moment, even when shrinking. The handle must hold a block. Growing from 1000 to 1500
    // copies 1000 and leaves the rest unwritten.
    TVBBlock moved = Alloc(size);
    CRenderer::Current().CopyVertexBuffer(block.m_itSegment->m_pState, static_cast<int>(block.m_dwAddress),
                                moved.m_itSegment->m_pState, static_cast<int>(moved.m_dwAddress),
                                static_cast<int>(std::min(block.m_dwSize, size)));
    Free(block);
    block = moved;
}

void CMegaVertexBuffers::Update(const TVBBlock& block, uint32_t offset, const void* data, uint32_t size)
{
    // The offset counts from the block's start: 64 in a block at 4096 writes at 4160. Nothing
    // checks the range, so the caller must stay within the block.
    CRenderer::Current().UpdateVertexBuffer(block.m_itSegment->m_pState, static_cast<int>(block.m_dwAddress + offset), data,
                                  static_cast<int>(size));
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CMegaVertexBuffers, Root::CBaseObject)
END_REGISTER_CLASS()
