// Events and critical sections of CLowThread.
#include "PAL/System/CLowThread.h"

#include <condition_variable>
#include <mutex>
#include <new>

namespace
{
struct Condition
{
    std::mutex mutex;
    std::condition_variable wakeUp;
    bool signalled = false;
};

Condition* AsCondition(void* condition)
{
    return static_cast<Condition*>(condition);
}

std::mutex* AsSection(void* section)
{
    return static_cast<std::mutex*>(section);
}
}  // namespace

void* CLowThread::ThreadCreateCondition()
{
    return new (std::nothrow) Condition();
}

void CLowThread::ThreadWaitForCondition(void* condition)
{
    Condition* event = AsCondition(condition);
    if (!event)
        return;
    std::unique_lock lock(event->mutex);
    event->wakeUp.wait(lock, [event] { return event->signalled; });
    event->signalled = false;
}

void CLowThread::ThreadSignalCondition(void* condition)
{
    Condition* event = AsCondition(condition);
    if (!event)
        return;
    // Wake the waiters before letting go of the mutex: a waiter that destroys the event as soon as it
    // returns would otherwise pull it from under this call.
    std::lock_guard lock(event->mutex);
    event->signalled = true;
    event->wakeUp.notify_all();
}

void CLowThread::ThreadDestroyCondition(void* condition)
{
    delete AsCondition(condition);
}

void* CLowThread::ThreadInitializeCriticalSection()
{
    return new (std::nothrow) std::mutex();
}

void CLowThread::ThreadEnterCriticalSection(void* section)
{
    if (section)
        AsSection(section)->lock();
}

int CLowThread::ThreadTryEnterCriticalSection(void* section)
{
    return section && AsSection(section)->try_lock() ? 1 : 0;
}

void CLowThread::ThreadLeaveCriticalSection(void* section)
{
    if (section)
        AsSection(section)->unlock();
}

void CLowThread::ThreadDeleteCriticalSection(void* section)
{
    delete AsSection(section);
}
