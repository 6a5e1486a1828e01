#include "Library/Source/Threading/LFThreadPool.h"

#include "Library/Source/Threading/Internal/LFThreadState.h"

#include "PAL/System/BriefSpin.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/ClockWait.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <latch>
#include <memory>
#include <optional>
#include <utility>

// The worker side of LFThreadPool: the worker loop, and code run on the workers' own threads.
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

// Tasks are expected to keep their failures (in a promise, say); one that escapes is reported and the
// worker goes on.
void ReportEscapedException(const Root::CString& poolName, const char* taskName, const char* what)
{
    MORVA_LOG(Error) << "Task " << (taskName ? taskName : "(unnamed)") << " of " << poolName << " threw: " << what;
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

void LFThreadPool::CollectAllOutLock(const StateVisitor& fn) const
{
    if (m_state.m_bThreadsJoined)
    {
        return;
    }
    // Over the posts only: a stop drops what the workers have not run, and a resize waits for the stop.
    std::shared_lock states(m_statesMutex);
    const int workers = static_cast<int>(RunningWorkers());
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
        const bool waiting = state.m_bWaiting.load(std::memory_order_relaxed);
        state.PushPinned(std::move(task));
        workerLock.unlock();
        if (waiting)
        {
            state.m_cvWork.notify_one();
        }
    }
    states.unlock();
    done.wait();
}

int LFThreadPool::CurrentWorkerIndex() const
{
    return t_worker.m_pPool == this ? t_worker.m_nIndex : -1;
}

void LFThreadPool::Worker(int index)
{
    t_worker = {this, index};
    const auto step = [this, index] { RunOneStep(index); };
    while (!m_state.m_bQueueDone)
    {
        // A function of one reference, which std::function keeps in its own bytes: a step leaves nothing on the
        // heap that only a parked worker's stack points to, as a leak check at the process's exit would read it.
        CLowThread::ThreadRunAutoreleasedImpl([&step] { step(); });
    }
    t_worker = {};
}

void LFThreadPool::RunOneStep(int index)
{
    std::optional<TThreadTask> task = TakeQueuedTask(index);
    if (!task && SpinForTask(index))
    {
        task = TakeQueuedTask(index);
    }
    if (!task)
    {
        task = WaitForTask(index);
    }
    if (!task)
    {
        return;
    }
    // One wake-up may stand for several posts (two that found this worker asleep, or a post to it while it held
    // shared work already): pass one on for the shared work still queued, or it waits for a busy worker. A
    // looking worker takes it without a wake.
    if (m_state.m_nWaitingWorkers.load() > 0 && AnySharedTaskQueued() && !ClaimLookingWorker())
    {
        WakeOneWaitingWorker(m_vecStates[index].get());
    }

    // Counted when it left its queue; the task, and what it holds, goes before the count does.
    const PAL::CCountedWork counted(m_state.m_nRunning, PAL::CCountedWork::ECounted::Already);
    const TThreadTask running = *std::exchange(task, std::nullopt);
    try
    {
        running.m_fnWork();
    }
    catch (const std::exception& error)
    {
        ReportEscapedException(m_state.m_strName, running.m_szName, error.what());
    }
    catch (...)
    {
        ReportEscapedException(m_state.m_strName, running.m_szName, "a non-standard exception");
    }
}

std::optional<LFThreadPool::TThreadTask> LFThreadPool::TakeQueuedTask(int index)
{
    const int workers = static_cast<int>(m_vecStates.size());
    // Every worker's queues, four rounds, without blocking; other workers' empty shared queues are passed over
    // without touching their locks.
    for (int k = 0; k < 4 * workers; ++k)
    {
        const int j = (index + k) % workers;
        ThreadState& state = *m_vecStates[j];
        if (j != index && state.m_nSharedQueued.load(std::memory_order_relaxed) == 0)
        {
            continue;
        }
        std::unique_lock lock(state.m_mutex, std::try_to_lock);
        if (!lock.owns_lock())
        {
            continue;
        }
        if (j == index && !state.m_pinnedQueue.IsEmpty())
        {
            m_state.m_nRunning.fetch_add(1);
            return state.PopPinned();
        }
        if (!state.m_sharedQueue.IsEmpty())
        {
            m_state.m_nRunning.fetch_add(1);
            return state.PopShared();
        }
    }
    return std::nullopt;
}

bool LFThreadPool::SpinForTask(int index)
{
    if (!PAL::OtherCoresCanRun())
    {
        return false;
    }
    const ThreadState& own = *m_vecStates[index];
    // Counted before the spin looks at the queues: a post that claims this count has queued its task already,
    // and this worker looks at the queues again after the spin, whatever it saw.
    m_state.m_nLookingWorkers.fetch_add(1);
    const bool found = PAL::SpinBriefly(
        [&]
        {
            return own.m_nPinnedQueued.load(std::memory_order_relaxed) > 0 ||
                   m_state.m_bQueueDone.load(std::memory_order_relaxed) || AnySharedTaskQueued();
        });
    // Back unless a post claimed it; either way the queues are looked at next.
    ClaimLookingWorker();
    return found;
}

std::optional<LFThreadPool::TThreadTask> LFThreadPool::WaitForTask(int index)
{
    ThreadState& own = *m_vecStates[index];
    std::unique_lock lock(own.m_mutex);
    // Marked waiting before the queues are looked at: a post that lands after the look sees the mark and wakes
    // this worker. Shared work anywhere is a reason to look again rather than sleep.
    own.m_bWaiting.store(true);
    m_state.m_nWaitingWorkers.fetch_add(1);
    own.m_cvWork.wait(lock, [&] { return !own.HasNoTasks() || m_state.m_bQueueDone || AnySharedTaskQueued(); });
    m_state.m_nWaitingWorkers.fetch_sub(1);
    own.m_bWaiting.store(false, std::memory_order_relaxed);
    if (m_state.m_bQueueDone || own.HasNoTasks())
    {
        return std::nullopt;
    }
    m_state.m_nRunning.fetch_add(1);
    if (!own.m_pinnedQueue.IsEmpty())
    {
        return own.PopPinned();
    }
    return own.PopShared();
}
}  // namespace Library
