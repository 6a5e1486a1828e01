#pragma once

// A malloc family for C-style code and the C libraries built into the engine: every block comes from the
// platform allocator, inside its statistics markers, labelled with a tag naming the caller.
//
//   char* buffer = static_cast<char*>(CMemCalloc(4, 8, "vorbis"));  // 32 zero bytes
//   CMemFree(buffer, "vorbis");
//
// The platform allocator takes 32-bit sizes: a request of 4 GiB or more, or a negative size, is refused with
// null. A null result leaves a reallocated block as it was.

#include <stddef.h>

#ifdef __cplusplus
void* MemMalloc(int size, char const* tag);
void* MemRealloc(void* block, int size, char const* tag);
void MemFree(void* block, char const* tag);

extern "C"
{
#endif

    void* CMemMalloc(size_t size, char const* tag);
    void* CMemRealloc(void* block, size_t size, char const* tag);
    void CMemFree(void* block, char const* tag);
    void* CMemCalloc(size_t count, size_t size, char const* tag);

#ifdef __cplusplus
}
#endif
