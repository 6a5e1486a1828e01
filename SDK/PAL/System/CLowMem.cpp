/*
 * Forwards allocation and block operations to the C library and turns the host's free-memory
 * reading into a 32-bit figure. No state is kept here between calls. MemMalloc, MemRealloc and
 * MemFree share the C heap, so a block from one may be passed to the others. For the memory
 * figure, HostFreeRam asks the kernel and FreeRamFromHost settles the result.
 */
#include "PAL/System/CLowMem.h"

#include "PAL/System/Internal/FreeRam.h"

#include <sys/sysinfo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
constexpr uint32_t kFreeRamWhenUnknown = 32u * 1024u * 1024u;

std::optional<uint64_t> HostFreeRam()
{
    struct sysinfo info
    {
    };
    if (sysinfo(&info) != 0)
        return std::nullopt;
    // freeram counts units of mem_unit bytes. Widening before the product keeps it from
    // overflowing where long has 32 bits.
    return static_cast<uint64_t>(info.freeram) * info.mem_unit;
}
}  // namespace

// A reading of 0 stays 0; only a missing one takes the fallback. 8 GiB is cut to 4294967295, where
// a plain cast would give 0.
uint32_t FreeRamFromHost(std::optional<uint64_t> hostFreeBytes)
{
    if (!hostFreeBytes)
        return kFreeRamWhenUnknown;
    constexpr uint64_t kMost = std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(*hostFreeBytes < kMost ? *hostFreeBytes : kMost);
}

void* CLowMem::MemMalloc(size_t size)
{
    return std::malloc(size);
}

// When this returns null for a nonzero size, the old block is still allocated, so its pointer must
// be kept until the result is checked.
void* CLowMem::MemRealloc(void* block, uint32_t size)
{
    return std::realloc(block, size);
}

void CLowMem::MemFree(void* block)
{
    std::free(block);
}

// The C library's block functions want valid pointers even for 0 bytes; empty buffers may come as null.

void* CLowMem::MemCpy(void* destination, const void* source, uint32_t count)
{
    return count == 0 ? destination : std::memcpy(destination, source, count);
}

void* CLowMem::MemMove(void* destination, const void* source, uint32_t count)
{
    return count == 0 ? destination : std::memmove(destination, source, count);
}

void* CLowMem::MemSet(void* destination, int value, uint32_t count)
{
    return count == 0 ? destination : std::memset(destination, value, count);
}

void* CLowMem::MemClr(void* destination, uint32_t count)
{
    return MemSet(destination, 0, count);
}

int CLowMem::MemCmp(const void* first, const void* second, uint32_t count)
{
    return count == 0 ? 0 : std::memcmp(first, second, count);
}

uint32_t CLowMem::MemGetFreeRam(bool)
{
    return FreeRamFromHost(HostFreeRam());
}

void CLowMem::MemReleaseFree()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void CLowMem::MemStatStart(const char*) {}

bool CLowMem::MemStatEnd(const char*)
{
    return true;
}

bool CLowMem::MemStatGet(const char*, EMemStatType type, uint32_t* first, uint32_t* second, int32_t* third)
{
    const int counters = type == EMemStatType::Detailed ? 3 : 1;
    for (int i = 0; i < counters; ++i)
    {
        if (first)
            first[i] = 0;
        if (second)
            second[i] = 0;
        if (third)
            third[i] = 0;
    }
    return true;
}
