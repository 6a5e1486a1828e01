#pragma once

// A fixed number of worker threads sharing one blocking first-in first-out queue. Workers are named after
// the pool with " #" and their index; each task runs on one worker in its own autorelease scope, in arrival
// order.
//
//   Library::CThreadPool<> pool("Route compute thread pool", 4);
//   pool.TryCreate();
//   pool.Post("ComputeRoute", jobId, 0, [job] { job->Run(); });
//   auto route = Library::Async("Compute", pool, [=] { return Compute(request); });   // a futures executor
//
// Lifecycle: created (no workers; Post throws work_queue_done) -> TryCreate -> running ->
// InvalidateWorkContainer (waiting tasks dropped unrun, Post throws) -> Destroy (workers joined) ->
// TryCreate -> running with an empty queue again. The destructor stops and joins. The queue type is a template
// argument: first-in first-out (TaskQueue) or newest first (NewestFirstTaskQueue).

#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Threading/CThreadPoolStats.h"
#include "Library/Source/Threading/ISynchronizationContext.h"
#include "Library/Source/Threading/ITask.h"
#include "Library/Source/Threading/IThreadPool.h"
#include "Root/Source/Containers/CQueue.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CThreadHandle;

namespace Library
{
using TaskQueue = Root::Concurrency::CQueue<std::shared_ptr<ITask>>;
// For pools whose newest work matters most: the task posted last runs first.
using NewestFirstTaskQueue = Root::Concurrency::CNewestFirstQueue<std::shared_ptr<ITask>>;

template <class QUEUE = TaskQueue>
class CThreadPool : public ISynchronizationContext, public virtual IThreadPool, public IExecutor
{
public:
    // The task made of a posted function; what the function throws is dropped.
    class CThreadTask : public ITask
    {
    public:
        CThreadTask(std::function<void()>&& function, const char* tag, unsigned long id)
            : m_function(std::move(function)), m_szTag(tag), m_nId(id)
        {
        }
        void Execute() override;
        const char* GetTag() const override { return m_szTag; }
        unsigned long GetId() const override { return m_nId; }

    private:
        std::function<void()> m_function;
        const char* m_szTag;
        unsigned long m_nId;
    };

    // A stopped pool, registered with the pool manager's statistics.
    CThreadPool(const Root::CString& name, unsigned long workers);
    ~CThreadPool() override;
    CThreadPool(const CThreadPool&) = delete;
    CThreadPool& operator=(const CThreadPool&) = delete;

    // Starts the workers with a fresh queue; false while they run. A worker that cannot be started is
    // logged, the workers started before it are joined, and std::system_error leaves the pool stopped.
    bool TryCreate();

    // Each throws work_queue_done unless the pool runs; a refused task is destroyed unrun.
    void Post(std::function<void()>&& function) override;
    // taskData is accepted and not kept.
    void Post(const char* tag, unsigned long id, unsigned long taskData, std::function<void()>&& function) override;
    void Post(std::shared_ptr<ITask> task) override;

    // Stops the queue and drops the waiting tasks; running ones finish. work_queue_done when done before.
    void InvalidateWorkContainer();
    // Joins the workers, stopping the queue first if nobody did. threads_joined when done before.
    void Destroy();

    const Root::CString& GetName() const override { return m_strName; }
    bool IsEmpty() const override { return GetPendingTasks() == 0; }
    size_t Size() const override { return m_nWorkers; }
    size_t GetPendingTasks() const override;
    size_t GetRunningTasks() const override { return m_nRunning.load(); }
    uint64_t GetPostCount() const override { return m_nPosts.load(std::memory_order_relaxed); }
    const IThreadPoolStats* GetStats() const override { return &m_stats; }

protected:
    bool TryInvalidate();
    bool TryJoin();

private:
    void RunWorker();
    // Under the pool's lock: marks the pool invalidated and stops the queue; what it held is handed out, for the
    // caller to drop once unlocked.
    typename QUEUE::Items StopLocked();

    // One queue for the pool's life, so that a post reaches it without taking a reference: stopped while the
    // pool does not run, reset by TryCreate.
    QUEUE m_queue;
    std::vector<std::shared_ptr<CThreadHandle>> m_workers;
    std::atomic<bool> m_bInvalidated{false};
    std::atomic<bool> m_bDestroyed{true};
    // Counted as LFThreadPool counts them.
    std::atomic<size_t> m_nRunning{0};
    std::atomic<uint64_t> m_nPosts{0};
    std::mutex m_mutex;
    const size_t m_nWorkers;
    const Root::CString m_strName;
    CThreadPoolStats m_stats;
};

extern template class CThreadPool<TaskQueue>;
extern template class CThreadPool<NewestFirstTaskQueue>;
}  // namespace Library
