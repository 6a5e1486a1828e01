#include "PAL/System/ProcessHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void BoundHeapArenas()
{
#if defined(__GLIBC__)
    // One arena would make the engine's threads wait on each other for every block; two cost a drive a few per cent
    // of its time at most.
    constexpr int kArenas = 2;
    mallopt(M_ARENA_MAX, kArenas);
#endif
}
