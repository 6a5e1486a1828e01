#include "PAL/System/CLowThread.h"

#include "PAL/System/CClockCondition.h"
#include "PAL/System/Internal/ThreadStartRefusal.h"
#include "PAL/System/ThreadPriority.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

class CThreadHandle
{
public:
    CThreadHandle() = default;
    CThreadHandle(const CThreadHandle&) = delete;
    CThreadHandle& operator=(const CThreadHandle&) = delete;

    // Destroying a joinable std::thread ends the process, so the last holder of a thread that nobody joined
    // or detached waits for it, unless that holder is the thread itself.
    ~CThreadHandle()
    {
        if (RunsOnCaller())
            Detach();
        else
            Join();
    }

    // Joining from the thread itself would deadlock: then it does nothing.
    void Join()
    {
        if (m_thread.joinable() && !RunsOnCaller())
            m_thread.join();
    }

    void Detach()
    {
        if (m_thread.joinable())
            m_thread.detach();
    }

    std::thread m_thread;

private:
    bool RunsOnCaller() const { return m_thread.get_id() == std::this_thread::get_id(); }
};

CLowThread::ProfilerEnter CLowThread::profilerEnterCallback = CLowThread::DummyProfilerEnter;
CLowThread::ProfilerLeave CLowThread::profilerLeaveCallback = CLowThread::DummyProfilerLeave;

namespace
{
// pthread_self of the thread marked as the engine's main thread, 0 while none is. Atomic because every
// thread reads it while the dispatcher writes it.
std::atomic<uintptr_t> g_hMainThreadID{0};

thread_local const char* st_threadName = nullptr;

std::mutex g_startRefusalAccess;
std::function<bool(const std::string&)> g_startRefusal;

bool IsStartRefused(const std::string& name)
{
    std::lock_guard lock(g_startRefusalAccess);
    return g_startRefusal && g_startRefusal(name);
}

// The new thread's whole life; the name copy stays alive while fn runs, so its pointer can be the
// thread's name.
void RunThread(std::function<void()> fn, std::string name, CLowThread::ProfilerEnter enter,
               CLowThread::ProfilerLeave leave)
{
    CLowThread::SetThreadName(name.c_str());
    enter(name.c_str());
    fn();
    leave();
}
}  // namespace

void SetThreadStartRefusal(std::function<bool(const std::string& name)> refuses)
{
    std::lock_guard lock(g_startRefusalAccess);
    g_startRefusal = std::move(refuses);
}

void CLowThread::DummyProfilerEnter(const char*) {}

void CLowThread::DummyProfilerLeave() {}

void CLowThread::Initialize(ProfilerEnter enter, ProfilerLeave leave)
{
    profilerEnterCallback = enter ? std::move(enter) : ProfilerEnter(DummyProfilerEnter);
    profilerLeaveCallback = leave ? std::move(leave) : ProfilerLeave(DummyProfilerLeave);
}

std::shared_ptr<CThreadHandle> CLowThread::ThreadCreate(std::function<void()> fn, const std::string& name,
                                                        Priority priority)
{
    if (!fn || IsStartRefused(name))
        return nullptr;
    try
    {
        auto handle = std::make_shared<CThreadHandle>();
        // The hooks travel with the thread so a later Initialize cannot race with its start.
        handle->m_thread = std::thread(RunThread, std::move(fn), name, profilerEnterCallback, profilerLeaveCallback);
        SetThreadPriority(handle->m_thread, priority);
        return handle;
    }
    catch (const std::exception&)
    {
        // The host refused the thread (std::system_error) or memory ran out on the way.
        return nullptr;
    }
}

void CLowThread::ThreadJoin(std::shared_ptr<CThreadHandle> thread)
{
    if (thread)
        thread->Join();
}

void CLowThread::ThreadDetach(std::shared_ptr<CThreadHandle> thread)
{
    if (thread)
        thread->Detach();
}

void CLowThread::ThreadSleep(uint32_t milliseconds)
{
    if (milliseconds == 0)
        return;
    // Nothing wakes it but the engine's clock.
    std::mutex mutex;
    PAL::CClockCondition never;
    std::unique_lock lock(mutex);
    never.WaitFor(lock, std::chrono::milliseconds(milliseconds), [] { return false; });
}

uintptr_t CLowThread::ThreadGetCurrentId()
{
    return static_cast<uintptr_t>(pthread_self());
}

void* CLowThread::ThreadGetCurrentNativeHandle()
{
    return nullptr;
}

void CLowThread::ThreadSetAsMain()
{
    g_hMainThreadID.store(ThreadGetCurrentId(), std::memory_order_relaxed);
}

void CLowThread::ReleaseMainThread()
{
    g_hMainThreadID.store(0, std::memory_order_relaxed);
}

bool CLowThread::ThreadIsMain()
{
    const uintptr_t mainId = g_hMainThreadID.load(std::memory_order_relaxed);
    return mainId != 0 && pthread_equal(static_cast<pthread_t>(mainId), pthread_self()) != 0;
}

void CLowThread::ThreadRunAutoreleasedImpl(std::function<void()> fn)
{
    if (fn)
        fn();
}

void CLowThread::SetThreadName(const char* name)
{
    st_threadName = name;
}

const char* CLowThread::GetThreadName()
{
    return st_threadName;
}
