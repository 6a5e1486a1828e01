#pragma once

// The process-wide registry of worker pools. It owns the "Common threadpool", keeps every pool's
// statistics and every lockable pool by name, and offers the stop-the-world lock taken around loading
// and unloading maps: LockThreadPools stops every lockable pool (queued tasks dropped, workers joined),
// UnlockThreadPools starts again, with empty queues, the pools that lock stopped (not one stopped before).
//
//   CThreadPoolManager::Initialize();  // engine start-up
//   CThreadPoolManager::CommonThreadPool().Post("Decode", 0, 0, [] { ... });
//   Root::CSingleton<CThreadPoolManager>::ref().LockThreadPools();  ... load maps ...  (and UnlockThreadPools)
//   CThreadPoolManager::Deinitialize();  // engine shut-down

#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace Library
{
class ILockableThreadPool;
class IThreadPool;
class IThreadPoolStats;
class LFThreadPool;

// Reached through Root::CSingleton<CThreadPoolManager>::ref().
class CThreadPoolManager
{
public:
    using StatsRegistry = std::unordered_map<Root::CString, const IThreadPoolStats*>;

    // Stops every lockable pool at the process's exit, before the objects their tasks use go.
    CThreadPoolManager();
    CThreadPoolManager(const CThreadPoolManager&) = delete;
    CThreadPoolManager& operator=(const CThreadPoolManager&) = delete;

    // "Common threadpool", max(4, hardware threads) workers; built on first use, stopped and joined at
    // process exit at the latest.
    static LFThreadPool& CommonThreadPool();
    // Starts the common pool (engine start-up) with that many workers, LFThreadPool::DefaultWorkerCount() for 0;
    // a pool that runs already keeps its workers.
    static void Initialize(size_t commonWorkers = 0);
    // Stops and joins the common pool unless that is done already (engine shut-down).
    static void Deinitialize();

    // A later pool of the same name replaces the entry, and unregistering either erases it.
    void RegisterStats(IThreadPool* pool);
    void UnregisterStats(const IThreadPool* pool);
    void RegisterLockable(ILockableThreadPool* pool);
    void UnregisterLockable(const ILockableThreadPool* pool);

    StatsRegistry GetThreadPoolsStats() const;
    // fn(pool) for every pool alive, whatever its name, under the registry's lock: fn must neither build nor
    // destroy a pool.
    void VisitPools(const std::function<void(const IThreadPool&)>& fn) const;

    // Tells every lockable pool to stop before joining any. Not from a worker of a lockable pool (it
    // would join itself), and pools must not be built or destroyed by work running meanwhile.
    void LockThreadPools();
    void UnlockThreadPools();
    bool IsTPsLocked() const { return m_bLocked; }

private:
    mutable std::mutex m_statsMutex;
    StatsRegistry m_mapStats;
    std::unordered_set<const IThreadPool*> m_setPools;
    // Held through the lock walks, so a pool built or destroyed meanwhile waits for them; the statistics
    // have their own mutex, so tasks that read them while pools stop do not block the walk.
    std::mutex m_lockableMutex;
    std::unordered_map<Root::CString, ILockableThreadPool*> m_mapLockable;
    // The pools that were running when a lock stopped them: the ones the unlock starts again.
    std::unordered_set<const ILockableThreadPool*> m_setStoppedByLock;
    std::atomic<bool> m_bLocked{false};
};
}  // namespace Library
