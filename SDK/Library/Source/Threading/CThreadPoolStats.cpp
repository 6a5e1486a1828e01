/*
 * Answers for one pool by asking it through a plain pointer, so the pool has to outlive any such
 * query. Durations go into running totals, while pushes, pops and finishes become timestamped
 * events that all pass through Record. Totals and log have separate mutexes, so neither waits for
 * the other.
 */
#include "Library/Source/Threading/CThreadPoolStats.h"

#include "Library/Source/Threading/IThreadPool.h"

namespace Library
{
CThreadPoolStats::CThreadPoolStats(const IThreadPool* pool, bool) : m_pPool(pool) {}

const Root::CString& CThreadPoolStats::GetName() const
{
    return m_pPool->GetName();
}

ThreadPoolStatsData CThreadPoolStats::GetStatsData() const
{
    ThreadPoolStatsData data;
    data.m_nThreads = m_pPool->Size();
    return data;
}

void CThreadPoolStats::ClearEvents() const
{
    std::lock_guard lock(m_eventLogMutex);
    m_eventLog.Clear();
}

void CThreadPoolStats::AddTask(std::chrono::microseconds duration)
{
    std::lock_guard lock(m_totalsMutex);
    m_totals.Add(duration);
}

void CThreadPoolStats::PushTask(const char* name, unsigned long taskId, unsigned long taskData)
{
    Record({std::chrono::steady_clock::now(), ETaskStatEvent::Pushed, name, taskId, taskData});
}

void CThreadPoolStats::PopTask(const char* name, unsigned long taskId)
{
    Record({std::chrono::steady_clock::now(), ETaskStatEvent::Popped, name, taskId, 0});
}

void CThreadPoolStats::ExecutionFinishedTask(const char* name, unsigned long taskId)
{
    Record({std::chrono::steady_clock::now(), ETaskStatEvent::ExecutionFinished, name, taskId, 0});
}

void CThreadPoolStats::Record(const TaskStatEvent& event)
{
    // Tested before locking, so a disabled log costs no mutex, though the caller has already read
    // the clock.
    if (m_bEventsEnabled)
    {
        std::lock_guard lock(m_eventLogMutex);
        m_eventLog.Add(event);
    }
}
}  // namespace Library
