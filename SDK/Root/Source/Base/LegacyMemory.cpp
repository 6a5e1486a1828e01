/*
 * Routes both function families through Allocate and Reallocate, which hold the size limit and the
 * statistics markers in one place.
 */
#include "Root/Source/Base/LegacyMemory.h"

#include "PAL/System/CLowMem.h"

#include <cstdint>

namespace
{
constexpr uint64_t kSizeLimit = uint64_t{1} << 32;

void* Allocate(uint64_t size, char const* tag)
{
    // Tested while the size still has 64 bits: 4 GiB + 16 narrowed to 32 bits would ask for just
    // 16 bytes.
    if (size >= kSizeLimit)
    {
        return nullptr;
    }
    CLowMem::MemStatStart(tag);
    void* block = CLowMem::MemMalloc(static_cast<size_t>(size));
    CLowMem::MemStatEnd(tag);
    return block;
}

void* Reallocate(void* block, uint64_t size, char const* tag)
{
    // Refused before the allocator sees the block, so the caller still owns it unchanged.
    if (size >= kSizeLimit)
    {
        return nullptr;
    }
    CLowMem::MemStatStart(tag);
    void* moved = CLowMem::MemRealloc(block, static_cast<uint32_t>(size));
    CLowMem::MemStatEnd(tag);
    return moved;
}
}  // namespace

void* MemMalloc(int size, char const* tag)
{
    return size < 0 ? nullptr : Allocate(static_cast<uint64_t>(size), tag);
}

void* MemRealloc(void* block, int size, char const* tag)
{
    return size < 0 ? nullptr : Reallocate(block, static_cast<uint64_t>(size), tag);
}

void MemFree(void* block, char const*)
{
    CLowMem::MemFree(block);
}

void* CMemMalloc(size_t size, char const* tag)
{
    return Allocate(size, tag);
}

void* CMemRealloc(void* block, size_t size, char const* tag)
{
    return Reallocate(block, size, tag);
}

void CMemFree(void* block, char const*)
{
    CLowMem::MemFree(block);
}

void* CMemCalloc(size_t count, size_t size, char const* tag)
{
    // Checked before multiplying: count * size may wrap around in size_t.
    if (size != 0 && count > (kSizeLimit - 1) / size)
    {
        return nullptr;
    }
    const uint64_t total = static_cast<uint64_t>(count) * size;
    void* block = Allocate(total, tag);
    if (block != nullptr)
    {
        CLowMem::MemClr(block, static_cast<uint32_t>(total));
    }
    return block;
}
