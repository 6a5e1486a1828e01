/*
 * Stamps task events with the steady clock and appends them to the worker's logs, pushes to one
 * and pops and finishes to the other, each log behind its own switch that starts off.
 */
#include "Library/Source/Threading/LFWorkerStats.h"

namespace Library
{
void LFWorkerStats::PushTask(const char* name, unsigned long taskId, unsigned long taskData)
{
    if (m_bPushEventsEnabled)
    {
        // The event keeps the bare name pointer, so the text must outlive both the log and
        // whatever is exported from it.
        m_pushEventLog.Add({std::chrono::steady_clock::now(), ETaskStatEvent::Pushed, name, taskId, taskData});
    }
}

void LFWorkerStats::PopTask(const char* name, unsigned long taskId)
{
    if (m_bEventsEnabled)
    {
        m_eventLog.Add({std::chrono::steady_clock::now(), ETaskStatEvent::Popped, name, taskId, 0});
    }
}

void LFWorkerStats::ExecutionFinishedTask(const char* name, unsigned long taskId)
{
    if (m_bEventsEnabled)
    {
        m_eventLog.Add({std::chrono::steady_clock::now(), ETaskStatEvent::ExecutionFinished, name, taskId, 0});
    }
}
}  // namespace Library
