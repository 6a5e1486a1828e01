#pragma once

#include "Library/Source/Threading/TaskStatistics.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Library
{
// Figures of one LFThreadPool worker. Only the owning worker records, so there is no lock; readers
// collect them on that worker's thread. The pools record nothing today: the logs have capacity 0.
class LFWorkerStats
{
public:
    void AddTask(std::chrono::microseconds duration) { m_totals.Add(duration); }
    void PushTask(const char* name, unsigned long taskId, unsigned long taskData);
    void PopTask(const char* name, unsigned long taskId);
    void ExecutionFinishedTask(const char* name, unsigned long taskId);

    void EnableEvents(bool enable) const { m_bEventsEnabled = enable; }
    void EnablePushEvents(bool enable) const { m_bPushEventsEnabled = enable; }

    int64_t GetTimeInExecution() const { return m_totals.m_nTimeInExecutionUs; }
    int64_t GetMaxTaskTime() const { return m_totals.m_nMaxTaskTimeUs; }
    uint64_t GetFinishedTasks() const { return m_totals.m_nFinishedTasks; }
    size_t GetEventLogSize() const { return m_eventLog.Size(); }
    size_t GetPushEventLogSize() const { return m_pushEventLog.Size(); }

    std::vector<TaskStatEvent> ExportEvents() { return m_eventLog.Export(); }
    std::vector<TaskStatEvent> ExportPushEvents() { return m_pushEventLog.Export(); }

private:
    TTaskTotals m_totals;
    mutable bool m_bEventsEnabled = false;
    EventLogger<TaskStatEvent> m_eventLog{0};
    mutable bool m_bPushEventsEnabled = false;
    EventLogger<TaskStatEvent> m_pushEventLog{0};
};
}  // namespace Library
