#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Library
{
enum class ETaskStatEvent : uint32_t
{
    Pushed = 0,
    Popped = 1,
    ExecutionFinished = 2,
};

struct TaskStatEvent
{
    std::chrono::steady_clock::time_point m_time;
    ETaskStatEvent m_eKind = ETaskStatEvent::Pushed;
    const char* m_szTaskName = nullptr;  // not owned
    uint64_t m_nTaskId = 0;
    uint64_t m_nTaskData = 0;  // 0 but for pushes
};

// Running totals of finished tasks.
struct TTaskTotals
{
    int64_t m_nTimeInExecutionUs = 0;
    int64_t m_nMaxTaskTimeUs = 0;
    uint64_t m_nFinishedTasks = 0;

    void Add(std::chrono::microseconds duration)
    {
        ++m_nFinishedTasks;
        m_nTimeInExecutionUs += duration.count();
        if (duration.count() > m_nMaxTaskTimeUs)
        {
            m_nMaxTaskTimeUs = duration.count();
        }
    }
};

// A bounded event log: once capacity events are stored, further ones are dropped.
template <class T>
class EventLogger
{
public:
    explicit EventLogger(size_t capacity) : m_nCapacity(capacity) {}

    // False when the log is full and the event was dropped.
    bool Add(T event)
    {
        if (m_vecEvents.size() >= m_nCapacity)
        {
            return false;
        }
        // One allocation for the whole log.
        m_vecEvents.reserve(m_nCapacity);
        m_vecEvents.push_back(std::move(event));
        return true;
    }

    size_t Size() const { return m_vecEvents.size(); }
    void Clear() { m_vecEvents.clear(); }

    // Moves the events out; the log is empty afterwards.
    std::vector<T> Export()
    {
        std::vector<T> events;
        events.swap(m_vecEvents);
        return events;
    }

private:
    size_t m_nCapacity;
    std::vector<T> m_vecEvents;
};
}  // namespace Library
