#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <shared_mutex>
#include <thread>

namespace Library::Detail
{
// A reader-writer lock for data that many threads read at once and few change. A reader counts itself on a cache
// line of its own thread's slot instead of on one word that every reader writes, so readers on many cores do not
// take that line from each other. A writer closes the door, then waits for the counted readers to leave.
//
// Readers that find the door closed queue on the writers' mutex instead; they never spin.
class CReadMostlyLock
{
public:
    void lock_shared()
    {
        std::atomic<int>& readers = OwnSlot().m_nReaders;
        // Counting in before looking at the door, while a writer closes the door before counting readers: one of
        // the two always sees the other (both sequentially consistent).
        readers.fetch_add(1);
        if (!m_bWriting.load())
            return;
        readers.fetch_sub(1, std::memory_order_release);
        m_writers.lock_shared();
        readers.fetch_add(1, std::memory_order_relaxed);
        m_writers.unlock_shared();
    }

    void unlock_shared() { OwnSlot().m_nReaders.fetch_sub(1, std::memory_order_release); }

    void lock()
    {
        m_writers.lock();
        m_bWriting.store(true);
        for (const CSlot& slot : m_slots)
        {
            // Readers hold the lock for a lookup only; one that was preempted gets the core back.
            while (slot.m_nReaders.load() != 0)
                std::this_thread::yield();
        }
    }

    void unlock()
    {
        m_bWriting.store(false);
        m_writers.unlock();
    }

private:
    static constexpr size_t kSlots = 16;

    struct alignas(64) CSlot
    {
        std::atomic<int> m_nReaders{0};
    };

    CSlot& OwnSlot() { return m_slots[ThreadSlot()]; }
    static size_t ThreadSlot();

    std::array<CSlot, kSlots> m_slots;
    alignas(64) std::atomic<bool> m_bWriting{false};
    std::shared_mutex m_writers;
};
}  // namespace Library::Detail
