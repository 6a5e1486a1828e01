#pragma once

#include "Library/Source/Threading/Internal/CPriorityQueue.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Library/Source/Threading/LFWorkerStats.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>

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

// One worker's own state; its mutex guards everything but the statistics, which only the worker writes.
struct LFThreadPool::ThreadState
{
    using TaskQueue = Internal::CPriorityQueue<TThreadTask, TThreadTask::ByPriorityLess>;

    std::mutex m_mutex;
    uint64_t m_nSequence = 0;
    TaskQueue m_sharedQueue;  // any worker may take these
    std::condition_variable m_cvWork;
    LFWorkerStats m_stats;
    TaskQueue m_pinnedQueue;  // only this worker runs these
    bool m_bWaiting = false;  // asleep on m_cvWork

    bool HasNoTasks() const { return m_sharedQueue.IsEmpty() && m_pinnedQueue.IsEmpty(); }
};
}  // namespace Library
