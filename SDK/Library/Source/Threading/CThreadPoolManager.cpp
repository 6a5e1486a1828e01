/*
 * Pools are entered in two registries, one for statistics and one for stopping, each guarded by
 * its own mutex. Both store plain pointers, so a pool has to unregister before it goes. Locking
 * walks the lockable pools twice and remembers which ones it stopped; unlocking renews those and
 * then forgets them.
 */
#include "Library/Source/Threading/CThreadPoolManager.h"

#include "Library/Source/Threading/ILockableThreadPool.h"
#include "Library/Source/Threading/IThreadPool.h"
#include "Library/Source/Threading/IThreadPoolStats.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/System/ExitOrder.h"

namespace Library
{
LFThreadPool& CThreadPoolManager::CommonThreadPool()
{
    // Built after the manager it registers with, so destroyed before it at exit.
    static LFThreadPool commonThreadpool("Common threadpool");
    return commonThreadpool;
}

CThreadPoolManager::CThreadPoolManager()
{
    // The callback captures this, so the manager has to live until the Workers stage of exit has
    // run.
    PAL::StopAtExit(PAL::EExitStage::Workers, [this] { LockThreadPools(); });
}

void CThreadPoolManager::Initialize(size_t commonWorkers)
{
    LFThreadPool& common = CommonThreadPool();
    common.TryResize(commonWorkers > 0 ? commonWorkers : LFThreadPool::DefaultWorkerCount());
    common.TryCreate();
}

void CThreadPoolManager::Deinitialize()
{
    CommonThreadPool().TryInvalidateAndDestroy();
}

void CThreadPoolManager::RegisterStats(IThreadPool* pool)
{
    std::lock_guard lock(m_statsMutex);
    // Two pools sharing a name leave one entry here, the later one's, but two in m_setPools, which
    // is keyed by address.
    m_mapStats[pool->GetName()] = pool->GetStats();
    m_setPools.insert(pool);
}

void CThreadPoolManager::UnregisterStats(const IThreadPool* pool)
{
    std::lock_guard lock(m_statsMutex);
    m_mapStats.erase(pool->GetName());
    m_setPools.erase(pool);
}

void CThreadPoolManager::VisitPools(const std::function<void(const IThreadPool&)>& fn) const
{
    std::lock_guard lock(m_statsMutex);
    for (const IThreadPool* pool : m_setPools)
        fn(*pool);
}

void CThreadPoolManager::RegisterLockable(ILockableThreadPool* pool)
{
    std::lock_guard lock(m_lockableMutex);
    m_mapLockable[pool->GetName()] = pool;
}

void CThreadPoolManager::UnregisterLockable(const ILockableThreadPool* pool)
{
    std::lock_guard lock(m_lockableMutex);
    m_mapLockable.erase(pool->GetName());
    // Without this, a new pool built at the same address could pass for one that the lock had
    // stopped.
    m_setStoppedByLock.erase(pool);
}

CThreadPoolManager::StatsRegistry CThreadPoolManager::GetThreadPoolsStats() const
{
    std::lock_guard lock(m_statsMutex);
    // Copied under the lock, so the caller can walk the map without holding it; the statistics it
    // points to are not copied.
    return m_mapStats;
}

void CThreadPoolManager::LockThreadPools()
{
    std::lock_guard lock(m_lockableMutex);
    m_bLocked = true;
    for (const auto& [name, pool] : m_mapLockable)
    {
        // A pool that was stopped already, maybe for good, is not the lock's to start again.
        if (pool->TryInvalidateWorkContainer())
            m_setStoppedByLock.insert(pool);
    }
    // Joining starts once every queue is stopped, and includes pools that were stopped before the
    // lock.
    for (const auto& [name, pool] : m_mapLockable)
    {
        pool->TryDestroy();
    }
}

void CThreadPoolManager::UnlockThreadPools()
{
    std::lock_guard lock(m_lockableMutex);
    m_bLocked = false;
    for (const auto& [name, pool] : m_mapLockable)
    {
        if (m_setStoppedByLock.count(pool) != 0)
            pool->Renew();
    }
    m_setStoppedByLock.clear();
}
}  // namespace Library
