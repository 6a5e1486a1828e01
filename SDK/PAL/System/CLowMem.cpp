#include "PAL/System/CLowMem.h"

#include <cstdlib>
#include <cstring>

void* CLowMem::MemMalloc(size_t size)
{
    return std::malloc(size);
}

void* CLowMem::MemRealloc(void* block, uint32_t size)
{
    return std::realloc(block, size);
}

void CLowMem::MemFree(void* block)
{
    std::free(block);
}

void* CLowMem::MemClr(void* destination, uint32_t count)
{
    return std::memset(destination, 0, count);
}

void CLowMem::MemStatStart(const char*) {}

bool CLowMem::MemStatEnd(const char*)
{
    return true;
}
