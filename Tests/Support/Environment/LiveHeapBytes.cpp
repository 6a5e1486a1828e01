#include "Support/Environment/LiveHeapBytes.h"

#include <malloc.h>
// __has_feature (clang's) is asked apart: g++ reads a whole #if line, and one it does not know breaks it.
#if defined(__SANITIZE_ADDRESS__)
#define MORVA_LIVE_BYTES_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVA_LIVE_BYTES_FROM_ASAN 1
#endif
#endif
#ifdef MORVA_LIVE_BYTES_FROM_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace MorvaTest
{
size_t LiveHeapBytes()
{
#ifdef MORVA_LIVE_BYTES_FROM_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}
}  // namespace MorvaTest
