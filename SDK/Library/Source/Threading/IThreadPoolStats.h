#pragma once

#include <cstddef>
#include <cstdint>

namespace Root
{
class CFilePath;
class CString;
}  // namespace Root

namespace Library
{
// One pool's figures as the developer panel shows them.
struct ThreadPoolStatsData
{
    size_t m_nThreads = 0;
    int64_t m_nAvgTaskTimeUs = 0;
    int64_t m_nMaxTaskTimeUs = 0;
    size_t m_nPendingTasks = 0;
    size_t m_nFinishedTasks = 0;
};

// Whether a pool keeps an event log, and how full it is; the panel offers event controls only when available.
struct EventsStatus
{
    bool m_bAvailable = false;
    bool m_bEnabled = false;
    size_t m_nLoggedEvents = 0;
};

// Statistics of one worker pool, handed out by the pool manager by pool name.
class IThreadPoolStats
{
public:
    virtual ~IThreadPoolStats() = default;

    virtual const Root::CString& GetName() const = 0;
    virtual ThreadPoolStatsData GetStatsData() const = 0;
    virtual EventsStatus GetEventsStatus() const = 0;
    virtual void EnableEvents(bool enable) const = 0;
    virtual void ExportEvents(const Root::CFilePath& path) const = 0;
    virtual void ClearEvents() const = 0;
};
}  // namespace Library
