#pragma once

#include "Library/Source/Threading/IThreadPoolStats.h"

namespace Library
{
class LFThreadPool;

// Statistics of an LFThreadPool, gathered from its workers on demand. It keeps no event log.
class LFThreadPoolStats : public virtual IThreadPoolStats
{
public:
    explicit LFThreadPoolStats(const LFThreadPool* pool) : m_pPool(pool) {}

    const Root::CString& GetName() const override;
    // Waits for every worker to finish its current task; never call it from a worker of the pool.
    ThreadPoolStatsData GetStatsData() const override;
    EventsStatus GetEventsStatus() const override { return {}; }
    void EnableEvents(bool) const override {}
    void ExportEvents(const Root::CFilePath&) const override {}
    void ClearEvents() const override {}

private:
    const LFThreadPool* m_pPool;
};
}  // namespace Library
