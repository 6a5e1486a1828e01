#pragma once

#include "Library/Source/Threading/Internal/CPriorityQueue.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Library/Source/Threading/LFWorkerStats.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Library
{
struct LFThreadPool::TThreadTask
{
    int32_t m_nPriority = 0;
    // From the worker's counter when queued; orders equal priorities first in, first out.
    uint64_t m_nSequence = 0;
    std::function<void()> m_fnWork;
    const char* m_szName = nullptr;  // not owned
    size_t m_nTaskId = 0;

    // Higher priority on top; among equal ones the earlier push.
    struct ByPriorityLess
    {
        bool operator()(const TThreadTask& a, const TThreadTask& b) const
        {
            return a.m_nPriority < b.m_nPriority || (a.m_nPriority == b.m_nPriority && a.m_nSequence > b.m_nSequence);
        }
    };
};

// One worker's own state. Its mutex guards everything but the statistics, which only the worker writes, and the
// two atomics, which are written under the mutex and read without it.
struct alignas(64) LFThreadPool::ThreadState
{
    using TaskQueue = Internal::CPriorityQueue<TThreadTask, TThreadTask::ByPriorityLess>;

    std::mutex m_mutex;
    uint64_t m_nSequence = 0;
    TaskQueue m_sharedQueue;  // any worker may take these
    std::condition_variable m_cvWork;
    LFWorkerStats m_stats;
    TaskQueue m_pinnedQueue;  // only this worker runs these
    // The size of the shared queue, so that workers looking for work pass over empty queues without their lock.
    std::atomic<size_t> m_nSharedQueued{0};
    // The size of the pinned queue, which the worker watches while it spins for work.
    std::atomic<size_t> m_nPinnedQueued{0};
    // Asleep on m_cvWork, so that a post finds a worker to wake without taking every worker's lock.
    std::atomic<bool> m_bWaiting{false};

    bool HasNoTasks() const { return m_sharedQueue.IsEmpty() && m_pinnedQueue.IsEmpty(); }

    // Under the mutex, with the workers joined and the queues emptied by the stop: as built.
    void Reset()
    {
        m_nSequence = 0;
        m_stats = LFWorkerStats();
    }

    // Under the mutex. The size is stored sequentially consistent, as the workers' waiting marks are: either a
    // worker about to sleep sees the task, or the post sees that worker waiting and wakes one.
    void PushShared(TThreadTask&& task)
    {
        m_sharedQueue.Push(std::move(task));
        m_nSharedQueued.store(m_sharedQueue.Size());
    }

    TThreadTask PopShared()
    {
        TThreadTask top = m_sharedQueue.Pop();
        m_nSharedQueued.store(m_sharedQueue.Size(), std::memory_order_relaxed);
        return top;
    }

    // Under the mutex, as the shared ones.
    void PushPinned(TThreadTask&& task)
    {
        m_pinnedQueue.Push(std::move(task));
        m_nPinnedQueued.store(m_pinnedQueue.Size(), std::memory_order_relaxed);
    }

    TThreadTask PopPinned()
    {
        TThreadTask top = m_pinnedQueue.Pop();
        m_nPinnedQueued.store(m_pinnedQueue.Size(), std::memory_order_relaxed);
        return top;
    }

    // Moves both queues' tasks out, pinned ones first.
    void DropAll(std::vector<TThreadTask>& dropped)
    {
        m_pinnedQueue.MoveAllTo(dropped);
        m_sharedQueue.MoveAllTo(dropped);
        m_nSharedQueued.store(0, std::memory_order_relaxed);
        m_nPinnedQueued.store(0, std::memory_order_relaxed);
    }
};
}  // namespace Library
