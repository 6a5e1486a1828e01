#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Owns one host thread; always held through std::shared_ptr so a creator and a joiner can share it.
// Defined in CLowThread.cpp: holders only pass it back to ThreadJoin / ThreadDetach.
class CThreadHandle;

// The engine's thin layer over host threads: named threads with a priority and profiler hooks, the
// engine's main-thread mark, auto-reset events and plain critical sections behind opaque pointers.
// Failures come back as results (empty handles, null pointers, 0), never as exceptions.
//
//   auto worker = CLowThread::ThreadCreate([] { Work(); }, "CTimer", CLowThread::Priority::Normal);
//   ...
//   CLowThread::ThreadJoin(worker);
//
// "Main thread" means the engine's dispatcher thread, which marks itself with ThreadSetAsMain; the host
// application's UI thread is never main.
class CLowThread
{
public:
    CLowThread() = delete;

    enum class Priority : int8_t
    {
        Low = -1,
        Normal = 0,  // keep the priority the thread got
        High = 1,
        Highest = 2,
    };

    using ProfilerEnter = std::function<void(const char* threadName)>;
    using ProfilerLeave = std::function<void()>;

    static void DummyProfilerEnter(const char* threadName);
    static void DummyProfilerLeave();

    // Runs once at start-up, before any engine thread exists. An empty hook stands for the no-op one.
    static void Initialize(ProfilerEnter enter, ProfilerLeave leave);

    // Starts fn on a new thread that knows itself by name (GetThreadName, the enter hook); the name is not
    // given to the operating system. Empty handle when fn is empty or the host refuses the thread.
    // The last holder of a handle joins a thread nobody joined or detached.
    static std::shared_ptr<CThreadHandle> ThreadCreate(std::function<void()> fn, const std::string& name,
                                                       Priority priority);
    // Both do nothing for an empty handle or one whose thread was already joined or detached.
    static void ThreadJoin(std::shared_ptr<CThreadHandle> thread);
    static void ThreadDetach(std::shared_ptr<CThreadHandle> thread);

    // Milliseconds of the engine's clock (ClockSource.h).
    static void ThreadSleep(uint32_t milliseconds);
    static uintptr_t ThreadGetCurrentId();
    // There is no native handle on this host: always null.
    static void* ThreadGetCurrentNativeHandle();

    // Auto-reset event: one signal releases one wait, and a signal with nobody waiting stays pending (as a
    // flag, not a count). There is no timed wait. Null events are ignored. A waiter may destroy the event
    // as soon as its wait returns.
    static void* ThreadCreateCondition();
    static void ThreadWaitForCondition(void* condition);
    static void ThreadSignalCondition(void* condition);
    static void ThreadDestroyCondition(void* condition);

    // A plain, non-recursive mutex; left by the thread that entered it. Null sections are ignored.
    static void* ThreadInitializeCriticalSection();
    static void ThreadEnterCriticalSection(void* section);
    // 1 when the section was entered without waiting, else 0.
    static int ThreadTryEnterCriticalSection(void* section);
    static void ThreadLeaveCriticalSection(void* section);
    static void ThreadDeleteCriticalSection(void* section);

    static void ThreadSetAsMain();
    static void ReleaseMainThread();
    static bool ThreadIsMain();

    // Hosts without autorelease pools need no scope here: a plain call. An empty fn is not called.
    static void ThreadRunAutoreleasedImpl(std::function<void()> fn);

    // The pointer is stored, not the text: it must outlive the thread's use of it.
    static void SetThreadName(const char* name);
    // Null on a thread that never set a name.
    static const char* GetThreadName();

private:
    static ProfilerEnter profilerEnterCallback;
    static ProfilerLeave profilerLeaveCallback;
};
