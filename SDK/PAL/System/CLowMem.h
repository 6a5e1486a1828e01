#pragma once

#include <cstddef>
#include <cstdint>

// The engine's thin layer over the host's memory calls. Code that manages raw buffers allocates through
// it rather than through the C library, so that one place decides how memory is obtained.
//
//   void* block = CLowMem::MemMalloc(64);
//   CLowMem::MemClr(block, 64);
//   CLowMem::MemFree(block);
class CLowMem
{
public:
    CLowMem() = delete;

    // Null when the host cannot allocate; callers check.
    static void* MemMalloc(size_t size);
    static void* MemRealloc(void* block, uint32_t size);
    // A null block is ignored.
    static void MemFree(void* block);

    static void* MemClr(void* destination, uint32_t count);

    // Statistics markers around allocations; they record nothing in this system.
    static void MemStatStart(const char* label);
    static bool MemStatEnd(const char* label);
};
