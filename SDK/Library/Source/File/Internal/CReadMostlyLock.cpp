#include "Library/Source/File/Internal/CReadMostlyLock.h"

namespace Library::Detail
{
size_t CReadMostlyLock::ThreadSlot()
{
    // Threads take the slots in turn; two threads sharing one are only slower, never wrong.
    static std::atomic<size_t> s_nextSlot{0};
    thread_local const size_t slot = s_nextSlot.fetch_add(1, std::memory_order_relaxed) % kSlots;
    return slot;
}
}  // namespace Library::Detail
