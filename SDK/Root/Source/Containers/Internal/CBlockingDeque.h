#pragma once

#include "PAL/System/BriefSpin.h"
#include "PAL/System/CClockCondition.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace Root::Concurrency::Internal
{
// The core the engine's blocking queues share: items under one lock, a running flag, and a wait that ends
// when an item arrives or the queue stops. A consumer spins briefly for the next item before it sleeps, since a
// producer that is awake often posts again at once. Dropped items are destroyed after the lock is given up, because
// what they captured may take locks of its own or queue new work. The wait is one on the engine's clock, which the
// idle barrier sees: a clock thread waiting here for its next item is idle (PAL/System/ClockWait.h).
template <class T> class CBlockingDeque
{
public:
    using Items = std::deque<T>;

    CBlockingDeque() = default;
    CBlockingDeque(const CBlockingDeque&) = delete;
    CBlockingDeque& operator=(const CBlockingDeque&) = delete;

    bool IsRunning() const { return m_bRunning.load(); }

    size_t Size() const
    {
        std::lock_guard lock(m_mutex);
        return m_items.size();
    }

    // Waits while the queue is empty and running; false once it stops (items may still be queued). An item taken is
    // counted in taken (when given) before it leaves the queue, under the lock: a pool's running tasks.
    bool WaitPop(T& out, std::atomic<size_t>* taken = nullptr)
    {
        // Only a hint: what is queued is looked at again under the lock.
        PAL::SpinBriefly([this] { return m_nQueued.load(std::memory_order_relaxed) > 0 || !m_bRunning.load(); });
        std::unique_lock lock(m_mutex);
        while (m_items.empty() && m_bRunning.load())
        {
            ++m_nWaiters;
            m_wakeup.Wait(lock);
            --m_nWaiters;
        }
        if (!m_bRunning.load())
            return false;
        if (taken)
            taken->fetch_add(1);
        out = std::move(m_items.front());
        m_items.pop_front();
        m_nQueued.store(m_items.size(), std::memory_order_relaxed);
        return true;
    }

    // The front item without waiting; false when the queue is empty or stopped.
    bool TryPop(T& out)
    {
        std::lock_guard lock(m_mutex);
        if (m_items.empty() || !m_bRunning.load())
            return false;
        out = std::move(m_items.front());
        m_items.pop_front();
        m_nQueued.store(m_items.size(), std::memory_order_relaxed);
        return true;
    }

    // Clears running under the lock, so that a waiter cannot miss it, and wakes every waiter.
    void Stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bRunning = false;
        }
        m_wakeup.NotifyAll();
    }

    // Drops every queued item and wakes every waiter.
    void Clear()
    {
        std::deque<T> dropped;
        {
            std::lock_guard lock(m_mutex);
            dropped.swap(m_items);
            m_nQueued.store(0, std::memory_order_relaxed);
        }
        m_wakeup.NotifyAll();
    }

    // Stop and the hand-over of every queued item in one step, so that nothing pushed after a later Reset is
    // taken with them; the caller destroys them once it has given up its own locks.
    Items StopAndTakeAll()
    {
        Items taken;
        {
            std::lock_guard lock(m_mutex);
            m_bRunning = false;
            taken.swap(m_items);
            m_nQueued.store(0, std::memory_order_relaxed);
        }
        m_wakeup.NotifyAll();
        return taken;
    }

    // Running and empty again.
    void Reset()
    {
        Items dropped;
        std::lock_guard lock(m_mutex);
        m_bRunning = true;
        dropped.swap(m_items);
        m_nQueued.store(0, std::memory_order_relaxed);
    }

protected:
    enum class EEnd
    {
        Front,
        Back
    };

    // Moves the item in at end unless the queue stopped, and wakes one waiter if one waits. The running flag is
    // read under the lock that Stop takes, so nothing lands in a queue that a stop has already emptied; a refused
    // item stays with the caller.
    bool PushIfRunning(T& item, EEnd end)
    {
        bool wake = false;
        {
            std::lock_guard lock(m_mutex);
            if (!m_bRunning.load())
                return false;
            if (end == EEnd::Front)
                m_items.push_front(std::move(item));
            else
                m_items.push_back(std::move(item));
            m_nQueued.store(m_items.size(), std::memory_order_relaxed);
            wake = m_nWaiters > 0;
        }
        if (wake)
            m_wakeup.NotifyOne();
        return true;
    }

    mutable std::mutex m_mutex;
    PAL::CClockCondition m_wakeup;
    std::deque<T> m_items;
    // The size of m_items, written under the lock, for a spinning consumer to watch without it.
    std::atomic<size_t> m_nQueued{0};
    std::atomic<bool> m_bRunning{true};
    // Threads asleep in WaitPop, counted under the lock: a push signals only when one sleeps.
    size_t m_nWaiters = 0;
};
}  // namespace Root::Concurrency::Internal
