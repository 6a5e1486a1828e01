#pragma once

#include <cstddef>
#include <cstdint>

// The engine's thin layer over host memory: allocation, block operations, a free-memory figure for
// diagnostics and memory-statistics markers that record nothing on this host.
//
//   void* block = CLowMem::MemMalloc(size);
//   if (!block)
//       return false;  // allocation failures come back as null, callers check
//   CLowMem::MemClr(block, size);
//   CLowMem::MemFree(block);
class CLowMem
{
public:
    CLowMem() = delete;

    // Detailed asks MemStatGet for three counters per output, any other value for one.
    enum class EMemStatType : int32_t
    {
        Detailed = 0,
        Summary = 1,
    };

    static void* MemMalloc(size_t size);
    static void* MemRealloc(void* block, uint32_t size);
    static void MemFree(void* block);

    // The block operations accept a null pointer when count is 0.
    static void* MemCpy(void* destination, const void* source, uint32_t count);
    static void* MemMove(void* destination, const void* source, uint32_t count);
    static void* MemSet(void* destination, int value, uint32_t count);
    static void* MemClr(void* destination, uint32_t count);
    static int MemCmp(const void* first, const void* second, uint32_t count);

    // Free physical memory in bytes, 4 GiB - 1 at most; 32 MiB when the host does not answer. The flag has
    // no effect.
    static uint32_t MemGetFreeRam(bool flag);

    // Gives the pages of freed blocks back to the host where its allocator keeps them (glibc keeps each thread's
    // freed memory for that thread); nothing elsewhere. For after a burst of work that freed much at once.
    static void MemReleaseFree();

    static void MemStatStart(const char* label);
    static bool MemStatEnd(const char* label);
    // Zeroes the first element of each output, for Detailed the first three; null outputs are skipped.
    static bool MemStatGet(const char* label, EMemStatType type, uint32_t* first, uint32_t* second, int32_t* third);
};
