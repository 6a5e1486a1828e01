/*
 * Builds the pool's statistics on request in two passes over the workers, one for the queue
 * lengths and one for the execution figures, and then merges them into totals, a maximum and an
 * average. A pool without running workers yields default data.
 */
#include "Library/Source/Threading/LFThreadPoolStats.h"

#include "Library/Source/Threading/Internal/LFThreadState.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <cstdint>
#include <vector>

namespace Library
{
namespace
{
struct TWorkerFigures
{
    int64_t m_nTimeUs = 0;
    int64_t m_nMaxUs = 0;
    size_t m_nPending = 0;
    uint64_t m_nFinished = 0;
};
}  // namespace

const Root::CString& LFThreadPoolStats::GetName() const
{
    return m_pPool->GetName();
}

ThreadPoolStatsData LFThreadPoolStats::GetStatsData() const
{
    ThreadPoolStatsData data;
    data.m_nThreads = m_pPool->Size();
    if (data.m_nThreads == 0)
    {
        return data;
    }

    // Sized generously: the pool may be restarted with another state vector between the calls.
    std::vector<TWorkerFigures> figures(data.m_nThreads);
    // If Size gave 4 and the pool restarted with 6 workers, indices 4 and 5 get null and are left
    // out.
    const auto figuresOf = [&figures](int index) -> TWorkerFigures*
    { return static_cast<size_t>(index) < figures.size() ? &figures[index] : nullptr; };
    m_pPool->CollectAllInLock(
        [&](int index, LFThreadPool::ThreadState& state)
        {
            if (TWorkerFigures* worker = figuresOf(index))
            {
                // Pinned tasks are the pool's own business and not counted.
                worker->m_nPending = state.m_sharedQueue.Size();
            }
        });
    // The execution figures have no lock and are written by their worker alone, so each is read on
    // that worker's own thread. If a stop drops the visit, they stay 0.
    m_pPool->CollectAllOutLock(
        [&](int index, LFThreadPool::ThreadState& state)
        {
            if (TWorkerFigures* worker = figuresOf(index))
            {
                worker->m_nTimeUs = state.m_stats.GetTimeInExecution();
                worker->m_nMaxUs = state.m_stats.GetMaxTaskTime();
                worker->m_nFinished = state.m_stats.GetFinishedTasks();
            }
        });

    int64_t totalTimeUs = 0;
    for (const TWorkerFigures& worker : figures)
    {
        data.m_nFinishedTasks += worker.m_nFinished;
        data.m_nPendingTasks += worker.m_nPending;
        totalTimeUs += worker.m_nTimeUs;
        if (worker.m_nMaxUs > data.m_nMaxTaskTimeUs)
        {
            data.m_nMaxTaskTimeUs = worker.m_nMaxUs;
        }
    }
    // Weighted by tasks, not by workers: 100 us for 1 task and 800 us for 2 give 900 / 3 = 300.
    // The condition avoids dividing by zero.
    data.m_nAvgTaskTimeUs =
        data.m_nFinishedTasks > 0 ? totalTimeUs / static_cast<int64_t>(data.m_nFinishedTasks) : totalTimeUs;
    return data;
}
}  // namespace Library
