#pragma once

#include "Library/Source/Threading/IThreadPoolStats.h"
#include "Library/Source/Threading/TaskStatistics.h"

#include <chrono>
#include <mutex>

namespace Library
{
class IThreadPool;

// Statistics of a queue pool: it reports the pool's worker count only. Its event log is never enabled.
class CThreadPoolStats : public virtual IThreadPoolStats
{
public:
    // The flag is what the queue pools pass (true); nothing depends on it.
    CThreadPoolStats(const IThreadPool* pool, bool queuePool);

    const Root::CString& GetName() const override;
    ThreadPoolStatsData GetStatsData() const override;
    EventsStatus GetEventsStatus() const override { return {}; }
    void EnableEvents(bool) const override {}
    void ExportEvents(const Root::CFilePath&) const override {}
    void ClearEvents() const override;

    void AddTask(std::chrono::microseconds duration);
    void PushTask(const char* name, unsigned long taskId, unsigned long taskData);
    void PopTask(const char* name, unsigned long taskId);
    void ExecutionFinishedTask(const char* name, unsigned long taskId);

private:
    void Record(const TaskStatEvent& event);

    TTaskTotals m_totals;
    std::mutex m_totalsMutex;
    const IThreadPool* m_pPool;
    bool m_bEventsEnabled = false;
    mutable EventLogger<TaskStatEvent> m_eventLog{0};
    mutable std::mutex m_eventLogMutex;
};
}  // namespace Library
