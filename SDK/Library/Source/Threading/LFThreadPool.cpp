/*
 * Places posted tasks in the workers' queues, wakes workers for them, and starts, stops, joins and
 * resizes the pool. A post picks a worker, queues under that worker's lock and then wakes somebody
 * only if no worker is already looking for work. Two flags carry the lifecycle: m_bQueueDone turns
 * posts away and ends the worker loops, and m_bThreadsJoined tells that no worker uses the states.
 * Locks are taken in the order pool, states, worker, with one worker lock at a time.
 */
#include "Library/Source/Threading/LFThreadPool.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/ITask.h"
#include "Library/Source/Threading/Internal/LFThreadState.h"
#include "Library/Source/Threading/Internal/WorkerThreads.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"

#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include "PAL/System/CLowThread.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

namespace Library
{
// hardware_concurrency may return 0 when the count is unknown; the lower bound covers that too: 0
// or 2 gives 4, 16 gives 16.
size_t LFThreadPool::DefaultWorkerCount()
{
    return std::max<size_t>(4, std::thread::hardware_concurrency());
}

LFThreadPool::LFThreadPool(const Root::CString& name) : LFThreadPool(name, DefaultWorkerCount()) {}

// Builds the states but starts no thread, so posts are refused until TryCreate. Registration comes
// last, when the states it exposes exist.
LFThreadPool::LFThreadPool(const Root::CString& name, size_t workers) : m_stats(this)
{
    m_state.m_nWorkers = workers;
    m_state.m_strName = name;
    for (size_t i = 0; i < workers; ++i)
    {
        m_vecStates.push_back(std::make_unique<ThreadState>());
    }
    CThreadPoolManager& manager = Root::CSingleton<CThreadPoolManager>::ref();
    manager.RegisterLockable(this);
    manager.RegisterStats(this);
}

// The workers are joined in the body because they use members that are destroyed right after it.
LFThreadPool::~LFThreadPool()
{
    CThreadPoolManager& manager = Root::CSingleton<CThreadPoolManager>::ref();
    manager.UnregisterStats(this);
    manager.UnregisterLockable(this);
    TryInvalidateAndDestroy();
}

// Only the pointer to name is kept, so the text must outlive the task, which may report it when it
// fails.
void LFThreadPool::Post(const char* name, unsigned long taskId, unsigned long, int priority, int threadIndex,
                        std::function<void()>&& fn)
{
    TThreadTask task;
    task.m_nPriority = priority;
    task.m_fnWork = std::move(fn);
    task.m_szName = name;
    task.m_nTaskId = taskId;
    PostTask(std::move(task), threadIndex);
}

void LFThreadPool::Post(const char* name, unsigned long taskId, unsigned long taskData, int priority,
                        std::function<void()>&& fn)
{
    Post(name, taskId, taskData, priority, -1, std::move(fn));
}

void LFThreadPool::Post(const char* name, unsigned long taskId, unsigned long taskData, std::function<void()>&& fn)
{
    Post(name, taskId, taskData, 0, -1, std::move(fn));
}

void LFThreadPool::Post(std::function<void()>&& fn)
{
    Post("ISynchronizationContextTask", 0, 0, 0, -1, std::move(fn));
}

void LFThreadPool::Post(std::shared_ptr<ITask> task)
{
    if (!task)
    {
        throw std::invalid_argument("LFThreadPool::Post: no task");
    }
    // Read before the capture below moves the pointer away. The lambda then owns the task until it
    // has run or is dropped.
    const char* tag = task->GetTag();
    const unsigned long id = task->GetId();
    Post(tag, id, 0, 0, -1, [task = std::move(task)] { task->Execute(); });
}

// The states lock is held shared to the end, so no resize can replace the vector while target
// points into it. The first checks merely refuse early, without any lock.
void LFThreadPool::PostTask(TThreadTask&& task, int threadIndex)
{
    ExceptionalCheckQueueState();
    if (m_state.m_bThreadsJoined)
    {
        // Never started, or joined: nobody would run it.
        throw work_queue_done(m_state.m_strName.GetBuffer());
    }
    // Checked again under the lock: a resize may have come between.
    const std::shared_lock states(m_statesMutex);
    ExceptionalCheckQueueState();
    if (m_state.m_bThreadsJoined)
    {
        throw work_queue_done(m_state.m_strName.GetBuffer());
    }
    const int workers = static_cast<int>(m_vecStates.size());

    const bool pinned = threadIndex >= 1 && threadIndex < workers;
    // Pinned posts advance the rotation too, as does a post that the last check below still
    // refuses.
    const uint64_t rotation = m_state.m_nPosts.fetch_add(1, std::memory_order_relaxed);
    std::unique_lock<std::mutex> workerLock;
    ThreadState* target = nullptr;
    if (pinned)
    {
        target = m_vecStates[threadIndex].get();
        workerLock = std::unique_lock(target->m_mutex);
    }
    else
    {
        // With 4 workers and rotation 6 the locks are tried in the order 2, 3, 0, 1; if all are
        // held, the post blocks on worker 2, its first choice.
        for (int k = 0; k < workers && !workerLock.owns_lock(); ++k)
        {
            target = m_vecStates[(rotation + k) % workers].get();
            workerLock = std::unique_lock(target->m_mutex, std::try_to_lock);
        }
        if (!workerLock.owns_lock())
        {
            target = m_vecStates[rotation % workers].get();
            workerLock = std::unique_lock(target->m_mutex);
        }
    }

    // A stop that already emptied this worker would never see the task: refuse it instead.
    ExceptionalCheckQueueState();
    // Read under the lock because the worker changes its mark only while holding it. If it is set,
    // the worker is in its wait, and the notification after the unlock cannot come before it
    // sleeps.
    const bool targetWaiting = target->m_bWaiting.load(std::memory_order_relaxed);
    // The number is drawn per worker, so equal priorities keep their order within one queue, not
    // across the queues of different workers.
    task.m_nSequence = target->m_nSequence++;
    if (pinned)
    {
        target->PushPinned(std::move(task));
    }
    else
    {
        target->PushShared(std::move(task));
    }
    workerLock.unlock();
    // A worker looking for work takes shared work from any queue: it costs no wake.
    if (!pinned && ClaimLookingWorker())
    {
        return;
    }
    if (targetWaiting)
    {
        target->m_cvWork.notify_one();
    }
    // Work queued behind a busy worker would wait for it while the others sleep: wake one to take it.
    else if (!pinned && m_state.m_nWaitingWorkers.load() > 0)
    {
        WakeOneWaitingWorker(target);
    }
}

// A failed exchange reloads looking, so the loop ends with one claim or at zero and the count
// never wraps. If two posts meet a count of 1, one takes it to 0 and gets true; the other reloads
// 0, gets false and has to wake a sleeper.
bool LFThreadPool::ClaimLookingWorker()
{
    size_t looking = m_state.m_nLookingWorkers.load();
    while (looking > 0 && !m_state.m_nLookingWorkers.compare_exchange_weak(looking, looking - 1))
    {
    }
    return looking > 0;
}

// Wakes at most one worker other than except, and none if the marked ones have woken meanwhile. It
// walks the states without locking the vector, so the caller must hold the states lock or be a
// worker.
void LFThreadPool::WakeOneWaitingWorker(const ThreadState* except)
{
    for (const std::unique_ptr<ThreadState>& state : m_vecStates)
    {
        if (state.get() == except || !state->m_bWaiting.load())
        {
            continue;
        }
        {
            // A worker that has just marked itself waiting holds its lock until it sleeps: once the lock is ours,
            // the wake-up cannot come too early.
            std::lock_guard workerLock(state->m_mutex);
            if (!state->m_bWaiting.load(std::memory_order_relaxed))
            {
                continue;
            }
        }
        state->m_cvWork.notify_one();
        return;
    }
}

// Looks without the workers' locks, so the answer may be outdated at once: whoever acts on it must
// lock a queue and look again.
bool LFThreadPool::AnySharedTaskQueued() const
{
    return std::any_of(m_vecStates.begin(), m_vecStates.end(),
                       [](const std::unique_ptr<ThreadState>& state) { return state->m_nSharedQueued.load() > 0; });
}

bool LFThreadPool::TryResize(size_t workers)
{
    if (workers == 0)
    {
        throw std::invalid_argument("LFThreadPool " + std::string(m_state.m_strName.GetBuffer()) +
                                    " resized to no worker");
    }
    // Held from the check to the swap, so that TryCreate cannot start workers on states about to
    // be replaced.
    std::lock_guard poolLock(m_state.m_mutex);
    if (!m_state.m_bThreadsJoined)
    {
        return false;
    }
    std::vector<std::unique_ptr<ThreadState>> states;
    for (size_t i = 0; i < workers; ++i)
    {
        states.push_back(std::make_unique<ThreadState>());
    }
    {
        // The new states are built before this lock and the old ones destroyed after it, so posts
        // and readers wait only for the swap.
        const std::unique_lock exclusive(m_statesMutex);
        m_vecStates.swap(states);
        m_state.m_nWorkers = workers;
    }
    return true;
}

bool LFThreadPool::TryCreate()
{
    // Answers without the pool lock, which Destroy holds while it joins: a start during that join
    // returns false instead of waiting for it.
    if (!m_state.m_bThreadsJoined)
    {
        return false;
    }
    // Declared before the lock: tasks a failed start drops are destroyed once it is released.
    std::vector<TThreadTask> dropped;
    std::lock_guard poolLock(m_state.m_mutex);
    if (!m_state.m_bThreadsJoined)
    {
        return false;
    }
    // Fresh states before posts are taken again: a post checks the flags under the lock of its worker.
    for (const std::unique_ptr<ThreadState>& state : m_vecStates)
    {
        std::lock_guard workerLock(state->m_mutex);
        state->Reset();
    }
    m_state.m_nWaitingWorkers = 0;
    // Cleared before the threads start, since a worker that finds the queue done leaves its loop
    // at once. Once both flags are down posts are accepted, even before the first worker runs.
    m_state.m_bQueueDone = false;
    m_state.m_bThreadsJoined = false;
    try
    {
        // The stop callback runs on this thread with the pool lock held, so it calls
        // StopQueuesLocked directly; InvalidateWorkContainer would lock the same mutex again.
        m_vecThreads = Internal::StartWorkerThreads(
            m_state.m_strName, m_state.m_nWorkers, [this](size_t index) { Worker(static_cast<int>(index)); },
            [this, &dropped] { StopQueuesLocked(dropped); });
    }
    catch (...)
    {
        MORVA_LOG(Error) << "Worker can not be added to threadpool " << m_state.m_strName;
        // Back to joined, with nothing queued for workers that do not exist.
        StopQueuesLocked(dropped);
        m_state.m_bThreadsJoined = true;
        throw;
    }
    return true;
}

// Of several concurrent callers one stops the queues and the others get work_queue_done. A pool
// that was never started can be stopped too; TryCreate clears the mark.
void LFThreadPool::InvalidateWorkContainer()
{
    ExceptionalCheckQueueState();
    // Dropped tasks are destroyed after every lock is released: their destructors may break promises
    // whose continuations run right there.
    std::vector<TThreadTask> dropped;
    {
        std::lock_guard poolLock(m_state.m_mutex);
        if (m_state.m_bQueueDone)
        {
            throw work_queue_done(m_state.m_strName.GetBuffer());
        }
        StopQueuesLocked(dropped);
    }
}

void LFThreadPool::StopQueuesLocked(std::vector<TThreadTask>& dropped)
{
    // Raised before the queues are emptied: a post that gets a worker's lock before DropAll has
    // its task dropped here, and one that gets it later sees the flag and throws.
    m_state.m_bQueueDone = true;
    for (const std::unique_ptr<ThreadState>& state : m_vecStates)
    {
        {
            std::lock_guard workerLock(state->m_mutex);
            state->DropAll(dropped);
        }
        // Having held the lock, this cannot fall between a worker's last look at the flag and its
        // sleep, so no worker misses the stop.
        state->m_cvWork.notify_all();
    }
}

bool LFThreadPool::TryInvalidateWorkContainer()
{
    if (m_state.m_bQueueDone)
    {
        return false;
    }
    try
    {
        InvalidateWorkContainer();
        return true;
    }
    catch (const work_queue_done&)
    {
        // Another thread stopped it first.
        return false;
    }
}

// A call from an own worker is refused before anything is stopped, as that thread would wait for
// itself. Otherwise the call blocks until the running tasks have finished.
void LFThreadPool::Destroy()
{
    ExceptionalCheckThreadsState();
    if (CurrentWorkerIndex() >= 0)
    {
        throw std::logic_error("LFThreadPool " + std::string(m_state.m_strName.GetBuffer()) +
                               " joined from its own worker");
    }
    // The result does not matter: whoever stopped the queue, the flag is up and the workers will
    // return.
    TryInvalidateWorkContainer();

    std::lock_guard poolLock(m_state.m_mutex);
    if (m_state.m_bThreadsJoined)
    {
        throw threads_joined(m_state.m_strName.GetBuffer());
    }
    for (std::shared_ptr<CThreadHandle>& thread : m_vecThreads)
    {
        CLowThread::ThreadJoin(std::move(thread));
    }
    m_vecThreads.clear();
    // Raised only after the last join, because it allows a resize to replace states that workers
    // read without a lock.
    m_state.m_bThreadsJoined = true;
}

// False when the workers are already joined, also if another thread got there first. The
// std::logic_error for a call from an own worker still reaches the caller.
bool LFThreadPool::TryDestroy()
{
    if (m_state.m_bThreadsJoined)
    {
        return false;
    }
    try
    {
        Destroy();
        return true;
    }
    catch (const threads_joined&)
    {
        return false;
    }
}

void LFThreadPool::TryInvalidateAndDestroy()
{
    TryInvalidateWorkContainer();
    TryDestroy();
}

size_t LFThreadPool::Size() const
{
    if (m_state.m_bThreadsJoined)
    {
        return 0;
    }
    // The flag is read again under this lock by RunningWorkers, as a resize may have swapped the
    // vector since the first check.
    const std::shared_lock states(m_statesMutex);
    return RunningWorkers();
}

size_t LFThreadPool::RunningWorkers() const
{
    return m_state.m_bThreadsJoined ? 0 : m_vecStates.size();
}

// Adds up one worker after another, so with posts going on the sum need not match any single
// moment. A joined pool gives 0.
size_t LFThreadPool::GetPendingTasks() const
{
    size_t pending = 0;
    CollectAllInLock([&pending](int, ThreadState& state)
                     { pending += state.m_sharedQueue.Size() + state.m_pinnedQueue.Size(); });
    return pending;
}

void LFThreadPool::ExceptionalCheckQueueState() const
{
    if (m_state.m_bQueueDone)
    {
        throw work_queue_done(m_state.m_strName.GetBuffer());
    }
}

void LFThreadPool::ExceptionalCheckThreadsState() const
{
    if (m_state.m_bThreadsJoined)
    {
        throw threads_joined(m_state.m_strName.GetBuffer());
    }
}

// fn runs with the states lock and the worker's lock held, so it must be short and must not post
// to this pool, which may need the same lock.
void LFThreadPool::CollectAllInLock(const StateVisitor& fn) const
{
    if (m_state.m_bThreadsJoined)
    {
        return;
    }
    const std::shared_lock states(m_statesMutex);
    const size_t workers = RunningWorkers();
    for (size_t i = 0; i < workers; ++i)
    {
        std::lock_guard workerLock(m_vecStates[i]->m_mutex);
        fn(static_cast<int>(i), *m_vecStates[i]);
    }
}

}  // namespace Library
