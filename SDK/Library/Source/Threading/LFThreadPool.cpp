#include "Library/Source/Threading/LFThreadPool.h"

#include "Library/Source/Internal/CoreLog.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/ITask.h"
#include "Library/Source/Threading/Internal/LFThreadState.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"

#include "Root/Source/Base/CSingleton.h"

#include "PAL/System/CLowThread.h"

#include <algorithm>
#include <exception>
#include <latch>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace Library
{
namespace
{
// Which pool's worker the current thread is, if any.
struct TWorkerIdentity
{
    const LFThreadPool* m_pPool = nullptr;
    int m_nIndex = -1;
};
thread_local TWorkerIdentity t_worker;

size_t DefaultWorkerCount()
{
    return std::max<size_t>(4, std::thread::hardware_concurrency());
}

// Tasks are expected to keep their failures (in a promise, say); one that escapes is reported and the
// worker goes on.
void ReportEscapedException(const Root::CString& poolName, const char* taskName, const char* what)
{
    Internal::CoreLog(Internal::ECoreLogLevel::Error, "void Library::LFThreadPool::Worker()",
                      std::string("Task ") + (taskName ? taskName : "(unnamed)") + " of " + poolName.GetBuffer() +
                          " threw: " + what);
}

// Counts the latch down when the last copy of the collection task that owns it goes, run or dropped.
class CLatchRelease
{
public:
    explicit CLatchRelease(std::latch& latch) : m_latch(latch) {}
    CLatchRelease(const CLatchRelease&) = delete;
    CLatchRelease& operator=(const CLatchRelease&) = delete;
    ~CLatchRelease() { m_latch.count_down(); }

private:
    std::latch& m_latch;
};
}  // namespace

LFThreadPool::LFThreadPool(const Root::CString& name) : LFThreadPool(name, DefaultWorkerCount()) {}

LFThreadPool::LFThreadPool(const Root::CString& name, size_t workers) : m_stats(this)
{
    m_state.m_nWorkers = workers;
    m_state.m_strName = name;
    CThreadPoolManager& manager = Root::CSingleton<CThreadPoolManager>::ref();
    manager.RegisterLockable(this);
    manager.RegisterStats(this);
}

LFThreadPool::~LFThreadPool()
{
    CThreadPoolManager& manager = Root::CSingleton<CThreadPoolManager>::ref();
    manager.UnregisterStats(this);
    manager.UnregisterLockable(this);
    TryInvalidateAndDestroy();
}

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
    const char* tag = task->GetTag();
    const unsigned long id = task->GetId();
    Post(tag, id, 0, 0, -1, [task = std::move(task)] { task->Execute(); });
}

void LFThreadPool::PostTask(TThreadTask&& task, int threadIndex)
{
    ExceptionalCheckQueueState();
    std::shared_lock statesLock(m_statesMutex);
    const int workers = static_cast<int>(m_vecStates.size());
    if (workers == 0)
    {
        // Never started, or joined: nobody would run it.
        throw work_queue_done();
    }

    const bool pinned = threadIndex >= 1 && threadIndex < workers;
    std::unique_lock<std::mutex> workerLock;
    ThreadState* target = nullptr;
    if (pinned)
    {
        target = m_vecStates[threadIndex].get();
        workerLock = std::unique_lock(target->m_mutex);
    }
    else
    {
        const uint64_t rotation = m_state.m_nRotation.fetch_add(1);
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
    const bool wasIdle = target->HasNoTasks();
    const bool targetWaiting = target->m_bWaiting;
    task.m_nSequence = target->m_nSequence++;
    if (pinned)
    {
        target->m_pinnedQueue.Push(std::move(task));
    }
    else
    {
        target->m_sharedQueue.Push(std::move(task));
        ++m_state.m_nSharedTasks;
    }
    workerLock.unlock();
    if (wasIdle)
    {
        target->m_cvWork.notify_one();
    }
    // Work queued behind a busy worker would wait for it while the others sleep: wake one to take it.
    if (!pinned && !targetWaiting && m_state.m_nWaitingWorkers > 0)
    {
        WakeOneWaitingWorker(target);
    }
}

void LFThreadPool::WakeOneWaitingWorker(const ThreadState* except)
{
    for (const std::unique_ptr<ThreadState>& state : m_vecStates)
    {
        if (state.get() == except)
        {
            continue;
        }
        std::unique_lock workerLock(state->m_mutex);
        if (state->m_bWaiting)
        {
            workerLock.unlock();
            state->m_cvWork.notify_one();
            return;
        }
    }
}

bool LFThreadPool::TryCreate()
{
    if (!m_state.m_bThreadsJoined)
    {
        return false;
    }
    std::lock_guard poolLock(m_state.m_mutex);
    if (!m_state.m_bThreadsJoined)
    {
        return false;
    }
    m_state.m_bQueueDone = false;
    m_state.m_bThreadsJoined = false;
    m_state.m_nSharedTasks = 0;
    m_state.m_nWaitingWorkers = 0;
    try
    {
        {
            std::unique_lock statesLock(m_statesMutex);
            m_vecStates.clear();
            for (size_t i = 0; i < m_state.m_nWorkers; ++i)
            {
                m_vecStates.push_back(std::make_unique<ThreadState>());
            }
        }
        m_vecThreads.reserve(m_state.m_nWorkers);
        for (size_t i = 0; i < m_state.m_nWorkers; ++i)
        {
            const int index = static_cast<int>(i);
            auto thread = CLowThread::ThreadCreate([this, index] { Worker(index); },
                                                   std::string(m_state.m_strName.GetBuffer()) + " #" + std::to_string(i),
                                                   CLowThread::Priority::Normal);
            if (!thread)
            {
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                        "worker thread");
            }
            m_vecThreads.push_back(std::move(thread));
        }
    }
    catch (...)
    {
        Internal::CoreLog(Internal::ECoreLogLevel::Error, "bool Library::LFThreadPool::TryCreate()",
                          "Worker can not be added to threadpool " + std::string(m_state.m_strName.GetBuffer()));
        throw std::current_exception();
    }
    return true;
}

void LFThreadPool::InvalidateWorkContainer()
{
    ExceptionalCheckQueueState();
    // Dropped tasks are destroyed after every lock is released: their destructors may break promises
    // whose continuations run right there.
    std::vector<TThreadTask> dropped;
    {
        std::lock_guard poolLock(m_state.m_mutex);
        if (m_state.m_bQueueDone.exchange(true))
        {
            throw work_queue_done();
        }
        for (const std::unique_ptr<ThreadState>& state : m_vecStates)
        {
            {
                std::lock_guard workerLock(state->m_mutex);
                m_state.m_nSharedTasks -= state->m_sharedQueue.Size();
                state->m_pinnedQueue.MoveAllTo(dropped);
                state->m_sharedQueue.MoveAllTo(dropped);
            }
            state->m_cvWork.notify_all();
        }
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

void LFThreadPool::Destroy()
{
    ExceptionalCheckThreadsState();
    if (CurrentWorkerIndex() >= 0)
    {
        throw std::logic_error("LFThreadPool " + std::string(m_state.m_strName.GetBuffer()) +
                               " joined from its own worker");
    }
    TryInvalidateWorkContainer();

    std::vector<std::unique_ptr<ThreadState>> states;
    {
        std::lock_guard poolLock(m_state.m_mutex);
        if (m_state.m_bThreadsJoined)
        {
            throw threads_joined();
        }
        for (std::shared_ptr<CThreadHandle>& thread : m_vecThreads)
        {
            CLowThread::ThreadJoin(std::move(thread));
        }
        m_vecThreads.clear();
        {
            std::unique_lock statesLock(m_statesMutex);
            states.swap(m_vecStates);
        }
        m_state.m_bThreadsJoined = true;
    }
}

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
    std::shared_lock statesLock(m_statesMutex);
    return m_vecStates.size();
}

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
        throw work_queue_done();
    }
}

void LFThreadPool::ExceptionalCheckThreadsState() const
{
    if (m_state.m_bThreadsJoined)
    {
        throw threads_joined();
    }
}

void LFThreadPool::CollectAllInLock(const StateVisitor& fn) const
{
    std::shared_lock statesLock(m_statesMutex);
    for (size_t i = 0; i < m_vecStates.size(); ++i)
    {
        std::lock_guard workerLock(m_vecStates[i]->m_mutex);
        fn(static_cast<int>(i), *m_vecStates[i]);
    }
}

void LFThreadPool::CollectAllOutLock(const StateVisitor& fn) const
{
    std::shared_lock statesLock(m_statesMutex);
    const int workers = static_cast<int>(m_vecStates.size());
    if (workers < 1)
    {
        return;
    }
    std::latch done(workers);
    const int ownIndex = CurrentWorkerIndex();
    for (int i = 0; i < workers; ++i)
    {
        ThreadState& state = *m_vecStates[i];
        if (i == ownIndex)
        {
            fn(i, state);
            done.count_down();
            continue;
        }
        auto release = std::make_shared<CLatchRelease>(done);
        TThreadTask task;
        task.m_fnWork = [release, &fn, i, &state] { fn(i, state); };
        std::unique_lock workerLock(state.m_mutex);
        if (m_state.m_bQueueDone)
        {
            // Stopped workers would never run it; the release counts down as the task goes.
            continue;
        }
        const bool wasIdle = state.HasNoTasks();
        state.m_pinnedQueue.Push(std::move(task));
        workerLock.unlock();
        if (wasIdle)
        {
            state.m_cvWork.notify_one();
        }
    }
    statesLock.unlock();
    done.wait();
}

LFThreadPool::TThreadTask LFThreadPool::PopShared(ThreadState& state)
{
    --m_state.m_nSharedTasks;
    return state.m_sharedQueue.Pop();
}

int LFThreadPool::CurrentWorkerIndex() const
{
    return t_worker.m_pPool == this ? t_worker.m_nIndex : -1;
}

void LFThreadPool::Worker(int index)
{
    t_worker = {this, index};
    while (!m_state.m_bQueueDone)
    {
        CLowThread::ThreadRunAutoreleasedImpl([this, index] { RunOneStep(index); });
    }
    t_worker = {};
}

void LFThreadPool::RunOneStep(int index)
{
    const int workers = static_cast<int>(m_vecStates.size());
    std::optional<TThreadTask> task;

    // Look through every worker's queues, four rounds, without blocking.
    for (int k = 0; k < 4 * workers && !task; ++k)
    {
        const int j = (index + k) % workers;
        ThreadState& state = *m_vecStates[j];
        std::unique_lock lock(state.m_mutex, std::try_to_lock);
        if (!lock.owns_lock())
        {
            continue;
        }
        if (j == index && !state.m_pinnedQueue.IsEmpty())
        {
            task = state.m_pinnedQueue.Pop();
        }
        else if (!state.m_sharedQueue.IsEmpty())
        {
            task = PopShared(state);
        }
    }

    if (!task)
    {
        ThreadState& own = *m_vecStates[index];
        std::unique_lock lock(own.m_mutex);
        // Shared work anywhere is a reason to look again rather than sleep: a post that landed behind a
        // busy worker meanwhile wakes only workers already waiting.
        own.m_bWaiting = true;
        ++m_state.m_nWaitingWorkers;
        own.m_cvWork.wait(lock, [&]
                          { return !own.HasNoTasks() || m_state.m_bQueueDone || m_state.m_nSharedTasks > 0; });
        --m_state.m_nWaitingWorkers;
        own.m_bWaiting = false;
        if (m_state.m_bQueueDone || own.HasNoTasks())
        {
            return;
        }
        task = own.m_pinnedQueue.IsEmpty() ? PopShared(own) : own.m_pinnedQueue.Pop();
    }

    try
    {
        task->m_fnWork();
    }
    catch (const std::exception& error)
    {
        ReportEscapedException(m_state.m_strName, task->m_szName, error.what());
    }
    catch (...)
    {
        ReportEscapedException(m_state.m_strName, task->m_szName, "a non-standard exception");
    }
}
}  // namespace Library
