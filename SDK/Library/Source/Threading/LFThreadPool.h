#pragma once

// A named pool of N worker threads without a shared queue: every worker owns a mutex, a queue of tasks
// any worker may take and a queue of tasks pinned to it. A post picks a worker by rotation (passing over
// busy ones with a try-lock); an idle worker looks through the other workers' queues before it sleeps, so
// work queued behind a busy worker is taken over. Higher priorities run first, equal ones in posting order.
//
//   Library::LFThreadPool pool("MapReader ThreadPool", 4);
//   pool.TryCreate();
//   pool.Post("ReadBlock", blockId, 0, [=] { ReadBlock(blockId); });
//   pool.Post("Urgent", 0, 0, /*priority=*/5, /*threadIndex=*/2, [] { ... });  // pinned to worker 2
//   pool.TryInvalidateAndDestroy();
//
// Lifecycle: built (not started) -> TryCreate -> running -> InvalidateWorkContainer (queued tasks are
// destroyed unrun; running ones finish) -> Destroy (workers joined) -> TryCreate/Renew -> running ...
// The pool registers itself with the pool manager as a lockable pool for its whole life.

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Threading/ILockableThreadPool.h"
#include "Library/Source/Threading/ISynchronizationContext.h"
#include "Library/Source/Threading/LFThreadPoolStats.h"

#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

class CThreadHandle;

namespace Library
{
class LFThreadPool : public ISynchronizationContext, public virtual ILockableThreadPool, public IExecutor
{
public:
    struct ThreadState;

    // max(4, hardware threads) workers.
    explicit LFThreadPool(const Root::CString& name);
    LFThreadPool(const Root::CString& name, size_t workers);
    ~LFThreadPool() override;

    LFThreadPool(const LFThreadPool&) = delete;
    LFThreadPool& operator=(const LFThreadPool&) = delete;

    // Queues fn; throws work_queue_done once the queue is stopped or before the pool was started.
    // 1 <= threadIndex < Size() pins the task to that worker; any other index lets any worker run it
    // (so nothing can be pinned to worker 0). taskData only labels the post and is not kept.
    void Post(const char* name, unsigned long taskId, unsigned long taskData, int priority, int threadIndex,
              std::function<void()>&& fn);
    void Post(const char* name, unsigned long taskId, unsigned long taskData, int priority, std::function<void()>&& fn);
    void Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& fn) override;
    void Post(std::function<void()>&& fn) override;
    void Post(std::shared_ptr<ITask> task) override;

    // max(4, hardware threads).
    static size_t DefaultWorkerCount();

    // Gives the pool that many workers from its next start; false (and nothing changes) while they run.
    // Throws std::invalid_argument for 0. Safe beside posts and readers on any thread.
    bool TryResize(size_t workers);
    // Starts the workers; false (and nothing changes) while they run. A worker that cannot be started is
    // logged, the workers started before it are joined, and std::system_error leaves the pool joined.
    bool TryCreate();
    void InvalidateWorkContainer() override;
    bool TryInvalidateWorkContainer() override;
    // Joins the workers, stopping the queue first if nobody did. Must not be called from this pool's own
    // workers (std::logic_error).
    void Destroy() override;
    bool TryDestroy() override;
    bool Renew() override { return TryCreate(); }
    void TryInvalidateAndDestroy();

    const Root::CString& GetName() const override { return m_state.m_strName; }
    bool IsEmpty() const override { return GetPendingTasks() == 0; }
    size_t Size() const override;
    // Tasks waiting in both queues of every worker.
    size_t GetPendingTasks() const override;
    size_t GetRunningTasks() const override { return m_state.m_nRunning.load(); }
    uint64_t GetPostCount() const override { return m_state.m_nPosts.load(std::memory_order_relaxed); }
    const IThreadPoolStats* GetStats() const override { return &m_stats; }

    bool QueueDone() const { return m_state.m_bQueueDone; }
    bool ThreadsJoined() const { return m_state.m_bThreadsJoined; }
    void ExceptionalCheckQueueState() const;
    void ExceptionalCheckThreadsState() const;

    using StateVisitor = std::function<void(int, ThreadState&)>;
    // fn(i, state) for every worker, on the calling thread under that worker's lock.
    void CollectAllInLock(const StateVisitor& fn) const;
    // fn(i, state) for every worker on that worker's own thread, after the task it is running; returns
    // when all have run (or were dropped by a stop). Workers of this pool must not call it.
    void CollectAllOutLock(const StateVisitor& fn) const;

private:
    // The counters that every post or every sleeping worker writes have cache lines of their own, apart from the
    // flags that every post reads.
    struct TState
    {
        // Every post, which also spreads the unpinned ones over the workers: counted relaxed.
        alignas(64) std::atomic<uint64_t> m_nPosts{0};
        alignas(64) std::atomic<bool> m_bQueueDone{false};
        std::atomic<bool> m_bThreadsJoined{true};
        std::mutex m_mutex;  // creation and tear-down of the workers
        size_t m_nWorkers;
        Root::CString m_strName;
        // Tasks taken from a queue and not finished, counted under the queue's lock before the task leaves it.
        alignas(64) std::atomic<size_t> m_nRunning{0};
        // Workers asleep on their own queue.
        alignas(64) std::atomic<size_t> m_nWaitingWorkers{0};
        // Workers spinning for work that no post has claimed yet.
        std::atomic<size_t> m_nLookingWorkers{0};
    };
    struct TThreadTask;

    void PostTask(TThreadTask&& task, int threadIndex);
    // Under the pool lock: marks the queues done, moves every queued task to dropped and wakes every worker.
    void StopQueuesLocked(std::vector<TThreadTask>& dropped);
    void WakeOneWaitingWorker(const ThreadState* except);
    // Takes one from the count of looking workers; false when there is none.
    bool ClaimLookingWorker();
    bool AnySharedTaskQueued() const;
    // The workers while they run, else 0; under the states lock or on a worker.
    size_t RunningWorkers() const;
    // The calling thread's worker index in this pool, -1 elsewhere.
    int CurrentWorkerIndex() const;
    void Worker(int index);
    void RunOneStep(int index);
    // The next task for worker index from any queue it may take from, without blocking; none when there is none
    // or their locks were busy.
    std::optional<TThreadTask> TakeQueuedTask(int index);
    // Spins briefly for a task worker index could take, or for the stop; true when one may have come.
    bool SpinForTask(int index);
    // Sleeps until worker index has a task of its own, shared work appears anywhere or the pool stops; the task
    // when it is one of its own.
    std::optional<TThreadTask> WaitForTask(int index);

    TState m_state;
    std::vector<std::shared_ptr<CThreadHandle>> m_vecThreads;
    // One per worker, built with the pool, reset by TryCreate and rebuilt by TryResize while the workers are
    // joined. Workers read it without a lock (no resize runs beside them); posts and readers from other threads
    // hold the states lock shared, a resize holds it alone. The threads-joined flag tells whether the states are
    // in use.
    std::vector<std::unique_ptr<ThreadState>> m_vecStates;
    mutable std::shared_mutex m_statesMutex;
    LFThreadPoolStats m_stats;
};
}  // namespace Library
